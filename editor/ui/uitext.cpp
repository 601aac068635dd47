/*
 * Converts between CP-1252 and Qt strings by way of UTF-8, the form that both sides can read and
 * write.
 */
#include "editor/ui/uitext.h"

#include "common/text/cp1252.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

QString FromCp1252(std::string_view text) { return QString::fromStdString(common::Cp1252ToUtf8(text)); }

std::string ToCp1252(const QString& text) { return common::Utf8ToCp1252(text.toStdString()); }

QString UiText(int n) { return FromCp1252(GetLangText(n)); }

}  // namespace quendrel

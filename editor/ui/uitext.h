#pragma once
// Text crossing between the project's CP-1252 bytes and the widgets' Unicode.
#include <QString>
#include <string>
#include <string_view>

namespace quendrel {

QString FromCp1252(std::string_view text);
std::string ToCp1252(const QString& text);
// UI text n of the editor's language, for a widget.
QString UiText(int n);

}  // namespace quendrel

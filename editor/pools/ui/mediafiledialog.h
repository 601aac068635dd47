#pragma once
// The open dialog for adding media, for hosts of the media pool: multi-select, the pool's
// filter ("Name|patterns|Name|patterns", patterns separated by ";") turned into Qt's name
// filters, its last entry ("All Formats") chosen. Patterns match either letter case.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace quendrel {

// "Wave (*.wav)|*.wav|All Formats|*.wav;*.ogg" gives "Wave (*.wav) (*.wav *.WAV)" and
// "All Formats (*.wav *.WAV *.ogg *.OGG)".
QStringList MediaNameFilters(const std::string& filter);

// Shows the dialog (title and filter as CP-1252 texts); the chosen files in order, empty when
// cancelled.
std::vector<std::filesystem::path> ChooseMediaFilesDialog(QWidget* parent, const std::string& title,
                                                          const std::string& filter);

}  // namespace quendrel

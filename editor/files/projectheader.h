#pragma once
// Names shared by the project text files.
#include <string_view>

namespace quendrel {

// Line 1 of the settings, entity and script files; line 2 is empty. Every writer writes this
// version; readers take the version from the settings file's first three characters.
inline constexpr std::string_view kProjectFileHeader = "3.2 Quendrel Project File. DO NOT MODIFY!!";

// Extensions of the four files, after the project name.
inline constexpr std::string_view kSettingsExt = ".001";
inline constexpr std::string_view kEntityExt = ".002";
inline constexpr std::string_view kScriptExt = ".003";
inline constexpr std::string_view kLanguageExt = ".004";
// Extension of the project container.
inline constexpr std::string_view kContainerExt = ".adv";

}  // namespace quendrel

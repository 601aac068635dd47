#pragma once
// Plain-language texts for the errors of the zip library, shared by the archive reader and
// writer.
#include <zip.h>

#include <string>

namespace platform {

// The text for a zip library error. `encrypted` says the member concerned is encrypted: a
// checksum error then most likely comes from a wrong password.
std::string ZipErrorText(zip_error_t* error, bool encrypted = false);
std::string ZipErrorText(int code, bool encrypted = false);

}  // namespace platform

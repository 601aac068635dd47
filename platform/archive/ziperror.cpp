/*
 * Turns libzip error codes into plain texts: both ZipErrorText overloads ask Known first and fall
 * back on the library's own wording when it has none.
 */
#include "platform/archive/ziperror.h"

namespace platform {

namespace {
// Returns null for a code without a text here, which sends the caller to the library's message.
// New codes need a case only where that message is not good enough.
const char* Known(int code, bool encrypted) {
  switch (code) {
    case ZIP_ER_NOZIP: return "not a zip archive, or cut short";
    case ZIP_ER_INCONS: return "the archive is damaged";
    case ZIP_ER_EOF: return "the archive is cut short";
    case ZIP_ER_CRC:
      return encrypted ? "wrong password, or the member is damaged" : "the member is damaged (checksum error)";
    case ZIP_ER_NOPASSWD: return "the member is encrypted and needs a password";
    case ZIP_ER_WRONGPASSWD: return "wrong password";
    case ZIP_ER_COMPNOTSUPP: return "the member uses a compression method that cannot be read";
    case ZIP_ER_ENCRNOTSUPP: return "the member uses an encryption method that cannot be read";
    case ZIP_ER_ZLIB:
      // A wrong password passes the format's one-byte check once in 256 tries; the garbage it
      // then decrypts fails to inflate.
      return encrypted ? "wrong password, or the member is damaged" : "the member's compressed data is damaged";
    default: return nullptr;
  }
}
}  // namespace

std::string ZipErrorText(zip_error_t* error, bool encrypted) {
  if (const char* text = Known(zip_error_code_zip(error), encrypted)) return text;
  return zip_error_strerror(error);
}

std::string ZipErrorText(int code, bool encrypted) {
  if (const char* text = Known(code, encrypted)) return text;
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  // Copied into a string before zip_error_fini, because the message belongs to the error object
  // and may be freed with it.
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

}  // namespace platform

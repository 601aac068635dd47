/*
 * Has libzip write the members into a growing memory source, then reads the finished archive back
 * out of it as a string.
 */
#include "fuzz/support/memoryzip.h"

#include <zip.h>

#include <cstdio>

namespace fuzz {

std::string MemoryZip(const std::vector<ZipMember>& members, std::string_view password, bool deflate) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_error_fini(&error);
  if (target == nullptr) return {};
  // The archive keeps its source; one more reference keeps it after zip_close.
  zip_source_keep(target);
  zip_error_init(&error);
  zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  zip_error_fini(&error);
  if (zip == nullptr) {
    // Two frees, since two references are held and the failed open has taken neither.
    zip_source_free(target);
    zip_source_free(target);
    return {};
  }
  const std::string pw(password);
  bool ok = true;
  for (const ZipMember& m : members) {
    // libzip does not copy these bytes and reads them only at zip_close, so `members` must stay
    // unchanged until then.
    zip_source_t* data = zip_source_buffer(zip, m.bytes.data(), m.bytes.size(), 0);
    // Of two members with the same name the later replaces the earlier. Only a successful add
    // takes over `data`; after a failed one it is freed here.
    const zip_int64_t index =
        data ? zip_file_add(zip, m.name.c_str(), data, ZIP_FL_ENC_CP437 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      if (data) zip_source_free(data);
      ok = false;
      break;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(zip, i, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? 9 : 0);
    if (!pw.empty()) zip_file_set_encryption(zip, i, ZIP_EM_TRAD_PKWARE, pw.c_str());
  }
  if (!ok || zip_close(zip) != 0) {
    // A failed zip_close leaves the archive open. Discarding it drops its reference to the target,
    // and the free after it drops the extra one.
    zip_discard(zip);
    zip_source_free(target);
    return {};
  }
  std::string bytes;
  if (zip_source_open(target) == 0) {
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      if (zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
    }
    zip_source_close(target);
  }
  zip_source_free(target);
  return bytes;
}

}  // namespace fuzz

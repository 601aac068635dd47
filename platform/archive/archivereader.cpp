/*
 * Reads zip archives through libzip, from a file, from memory or from inside another archive. Each
 * open call first closes the reader, builds a new Impl aside, reads the directory into it and
 * moves it into impl_ only on success, so a failed open leaves the reader closed. The searches
 * work on the stored directory alone and give indices, which ReadMember and Extract take to fetch
 * the data. Extract gets its bytes through ReadMember, so both share its checks and error texts.
 */
#include "platform/archive/archivereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "common/file/atomicfile.h"
#include "common/text/cp1252.h"
#include "common/text/lowercase.h"
#include "platform/archive/memberpattern.h"
#include "platform/archive/ziperror.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace platform {

// Everything that belongs to one open archive; a null impl_ means none is open. It lives on the
// heap, so its address stays the same when the reader is moved.
struct ArchiveReader::Impl {
  zip_t* zip = nullptr;
  std::string bytes;  // the archive itself when opened from memory
  std::string label;  // how messages name the archive
  std::vector<ArchiveMember> members;
  // Each member's zip encryption method (ZIP_EM_NONE for none), in archive order.
  std::vector<std::uint16_t> encryption;

  // Runs before the fields are destroyed, so `bytes` is still there while libzip lets go of a
  // source that points into it.
  ~Impl() {
    if (zip) zip_discard(zip);
  }

  // Returns false so that a caller can fail in one return statement. A null `error` drops the
  // text.
  bool Fail(std::string* error, const std::string& text) const {
    if (error) *error = label + ": " + text;
    return false;
  }

  // Reads the directory of the freshly opened archive.
  bool ReadDirectory(std::string* error) {
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0)
        return Fail(error, ZipErrorText(zip_get_error(zip)));
      // libzip fills only the fields flagged in `valid`; for the others the defaults of
      // ArchiveMember stand.
      ArchiveMember m;
      // Names come out as UTF-8 (names without the UTF-8 mark are taken as the zip format's
      // old code page); the system keeps them as CP-1252.
      if (st.valid & ZIP_STAT_NAME) m.name = common::Utf8ToCp1252(st.name);
      if (st.valid & ZIP_STAT_SIZE) m.size = st.size;
      if (st.valid & ZIP_STAT_COMP_SIZE) m.compressedSize = st.comp_size;
      if (st.valid & ZIP_STAT_COMP_METHOD) m.method = st.comp_method;
      std::uint16_t method = ZIP_EM_NONE;
      if (st.valid & ZIP_STAT_ENCRYPTION_METHOD) method = st.encryption_method;
      m.encrypted = method != ZIP_EM_NONE;
      if (st.valid & ZIP_STAT_MTIME) m.modified = st.mtime;
      // Both lists grow together, so one index serves both.
      members.push_back(std::move(m));
      encryption.push_back(method);
    }
    return true;
  }
};

// Defined here, where Impl is complete, since the unique_ptr needs the full type to destroy it.
ArchiveReader::ArchiveReader() = default;
ArchiveReader::~ArchiveReader() = default;
ArchiveReader::ArchiveReader(ArchiveReader&&) noexcept = default;
ArchiveReader& ArchiveReader::operator=(ArchiveReader&&) noexcept = default;

bool ArchiveReader::OpenFile(const std::filesystem::path& file, std::string* error) {
  Close();
  auto impl = std::make_unique<Impl>();
  impl->label = FromDiskName(file);
  int code = 0;
  impl->zip = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!impl->zip) return impl->Fail(error, ZipErrorText(code));
  if (!impl->ReadDirectory(error)) return false;
  impl_ = std::move(impl);
  return true;
}

bool ArchiveReader::OpenMemory(std::string bytes, std::string* error) {
  Close();
  auto impl = std::make_unique<Impl>();
  impl->label = "archive in memory";
  impl->bytes = std::move(bytes);
  zip_error_t ze;
  zip_error_init(&ze);
  // The source points at the bytes without copying or owning them. They are moved into the Impl
  // first, because it is that string that must live as long as the archive.
  zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &ze);
  if (src) {
    impl->zip = zip_open_from_source(src, ZIP_RDONLY, &ze);
    // libzip takes over the source only when the open succeeds.
    if (!impl->zip) zip_source_free(src);
  }
  if (!impl->zip) {
    std::string text = ZipErrorText(&ze);
    zip_error_fini(&ze);
    return impl->Fail(error, text);
  }
  zip_error_fini(&ze);
  if (!impl->ReadDirectory(error)) return false;
  impl_ = std::move(impl);
  return true;
}

bool ArchiveReader::OpenMember(const ArchiveReader& outer, int index, std::string* error) {
  Close();
  if (!outer.impl_) {
    if (error) *error = "No archive is open.";
    return false;
  }
  if (index < 0 || static_cast<size_t>(index) >= outer.Members().size())
    return outer.impl_->Fail(error, "no member number " + std::to_string(index));
  const ArchiveMember& m = outer.Members()[static_cast<size_t>(index)];
  auto impl = std::make_unique<Impl>();
  impl->label = outer.impl_->label + ": " + m.name;
  // Only a stored, unencrypted member lies in the outer archive as the plain bytes of an archive;
  // any other has to go through ReadMember, which gets an empty password here.
  if (m.method != 0 || m.encrypted) {
    std::string bytes;
    if (!outer.ReadMember(index, bytes, {}, error) || !OpenMemory(std::move(bytes), error)) return false;
    // OpenMemory has set its own general label; this puts back the one naming the outer archive
    // and the member.
    impl_->label = impl->label;
    return true;
  }
  // The member's stored bytes, as a window on the outer archive's file.
  zip_source_t* src = zip_source_zip(outer.impl_->zip, outer.impl_->zip, static_cast<zip_uint64_t>(index),
                                     ZIP_FL_COMPRESSED, 0, -1);
  if (!src) return impl->Fail(error, ZipErrorText(zip_get_error(outer.impl_->zip)));
  zip_error_t ze;
  zip_error_init(&ze);
  impl->zip = zip_open_from_source(src, ZIP_RDONLY, &ze);
  if (!impl->zip) {
    zip_source_free(src);
    std::string text = ZipErrorText(&ze);
    zip_error_fini(&ze);
    return impl->Fail(error, text);
  }
  zip_error_fini(&ze);
  if (!impl->ReadDirectory(error)) return false;
  impl_ = std::move(impl);
  return true;
}

void ArchiveReader::Close() { impl_.reset(); }

bool ArchiveReader::IsOpen() const { return impl_ != nullptr; }

const std::vector<ArchiveMember>& ArchiveReader::Members() const {
  // A closed reader gives an empty list, so the searches need no check of their own: FindMember
  // gives -1, the others find nothing.
  static const std::vector<ArchiveMember> none;
  return impl_ ? impl_->members : none;
}

// An exact match ends the search at once; `first` holds the earliest match that differs in case.
// With members A.TXT and a.txt, the name a.txt gives 1 and A.txt gives 0.
int ArchiveReader::FindMember(std::string_view name) const {
  const auto& all = Members();
  int first = -1;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].name == name) return static_cast<int>(i);
    if (first < 0 && common::SameText(all[i].name, name)) first = static_cast<int>(i);
  }
  return first;
}

std::vector<int> ArchiveReader::MatchMembers(std::string_view pattern) const {
  std::vector<int> found;
  const auto& all = Members();
  for (size_t i = 0; i < all.size(); ++i)
    if (MatchesMemberPattern(pattern, all[i].name)) found.push_back(static_cast<int>(i));
  return found;
}

std::vector<int> ArchiveReader::FindMediaMembers(std::string_view name, std::string_view ext) const {
  std::vector<int> found;
  const auto& all = Members();
  for (size_t i = 0; i < all.size(); ++i)
    if (MatchesMediaName(name, ext, all[i].name)) found.push_back(static_cast<int>(i));
  return found;
}

bool ArchiveReader::ReadMember(int index, std::string& bytes, std::string_view password,
                               std::string* error) const {
  bytes.clear();
  if (!impl_) {
    if (error) *error = "No archive is open.";
    return false;
  }
  if (index < 0 || static_cast<size_t>(index) >= impl_->members.size())
    return impl_->Fail(error, "no member number " + std::to_string(index));
  const ArchiveMember& m = impl_->members[static_cast<size_t>(index)];
  std::string shown = "member \"" + m.name + "\": ";
  std::string pw(password);
  // libzip 1.7.3 leaks the member's sources when it is asked to open, with a password, a member
  // whose encryption it cannot read (a strong-encryption flag, an unknown method): such a
  // member is refused here, before the library is asked.
  const std::uint16_t method = impl_->encryption[static_cast<size_t>(index)];
  // The 0 asks whether the method can be decrypted, not whether it can be written.
  if (method != ZIP_EM_NONE && !zip_encryption_method_supported(method, 0))
    return impl_->Fail(error, shown + ZipErrorText(ZIP_ER_ENCRNOTSUPP, true));
  // A null password tells libzip that none was given, which it reports differently from a wrong
  // one.
  zip_file_t* f = zip_fopen_index_encrypted(impl_->zip, static_cast<zip_uint64_t>(index), 0,
                                            pw.empty() ? nullptr : pw.c_str());
  if (!f) return impl_->Fail(error, shown + ZipErrorText(zip_get_error(impl_->zip), m.encrypted));
  // The stated size is only a hint: a damaged or hostile directory may claim anything.
  bytes.reserve(static_cast<size_t>(std::min<std::uint64_t>(m.size, 64u << 20)));
  char chunk[1 << 16];
  for (;;) {
    zip_int64_t n = zip_fread(f, chunk, sizeof chunk);
    if (n < 0) {
      std::string text = ZipErrorText(zip_file_get_error(f), m.encrypted);
      zip_fclose(f);
      // Drops what was read so far, so a failure hands back no part of a member.
      bytes.clear();
      return impl_->Fail(error, shown + text);
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  // Closing can still report an error after the last read, so success is known only here.
  int code = zip_fclose(f);
  if (code != 0) {
    bytes.clear();
    return impl_->Fail(error, shown + ZipErrorText(code, m.encrypted));
  }
  return true;
}

bool ArchiveReader::Extract(const std::vector<int>& indices, const std::filesystem::path& folder,
                            std::string_view password, std::vector<std::string>* skipped,
                            std::string* error) const {
  if (!impl_ || folder.empty()) {
    if (error) *error = impl_ ? "No folder to unpack into." : "No archive is open.";
    return false;
  }
  for (int index : indices) {
    // An index out of range is not skipped here: ReadMember refuses it below, which ends the call
    // with an error.
    if (index >= 0 && static_cast<size_t>(index) < Members().size()) {
      const ArchiveMember& m = Members()[static_cast<size_t>(index)];
      if (!IsBareFileName(m.name)) {
        if (skipped) skipped->push_back("Archive member \"" + m.name + "\" skipped: it is not a bare file name.");
        continue;
      }
    }
    std::string bytes;
    if (!ReadMember(index, bytes, password, error)) return false;
    // ReadMember has succeeded, so the index is known to be in range.
    const ArchiveMember& m = Members()[static_cast<size_t>(index)];
    std::filesystem::path target = folder / ToDiskName(m.name);
    if (!common::ReplaceFile(target, bytes, error)) return false;
    struct timespec times[2];
    // Access and modification time both get the member's date. The result of setting them is not
    // checked: the file itself is already written by then.
    times[0].tv_sec = times[1].tv_sec = m.modified;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  return true;
}

bool ArchiveReader::ExtractAll(const std::filesystem::path& folder, std::string_view password,
                               std::vector<std::string>* skipped, std::string* error) const {
  // With no archive open this list is empty, and Extract gives the error.
  std::vector<int> all(Members().size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  return Extract(all, folder, password, skipped, error);
}

}  // namespace platform

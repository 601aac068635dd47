#include "platform/archive/archivewriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/file/atomicfile.h"
#include "common/text/cp1252.h"
#include "common/text/lowercase.h"
#include "platform/archive/ziperror.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A member held in memory, seen by libzip as a source whose own date is the member's date.
// The date must come from the source itself: libzip before 1.9 derives the password check
// byte of the traditional encryption from the source's date even when a different date is set
// for the entry afterwards, and such members then fail with "wrong password" everywhere.
struct MemorySource {
  const std::string* bytes;
  std::time_t modified;
  zip_uint64_t at = 0;
  zip_error_t error;
};

zip_int64_t MemorySourceCall(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
  auto* s = static_cast<MemorySource*>(user);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      s->at = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      zip_uint64_t n = std::min<zip_uint64_t>(len, s->bytes->size() - s->at);
      std::memcpy(data, s->bytes->data() + s->at, n);
      s->at += n;
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      st->size = s->bytes->size();
      st->mtime = s->modified;
      st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SEEK: {
      zip_int64_t to = zip_source_seek_compute_offset(s->at, s->bytes->size(), data, len, &s->error);
      if (to < 0) return -1;
      s->at = static_cast<zip_uint64_t>(to);
      return 0;
    }
    case ZIP_SOURCE_TELL:
      return static_cast<zip_int64_t>(s->at);
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&s->error, data, len);
    case ZIP_SOURCE_FREE:
      zip_error_fini(&s->error);
      delete s;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                            ZIP_SOURCE_SUPPORTS, -1);
    default:
      zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

zip_source_t* NewMemorySource(zip_t* zip, const std::string& bytes, std::time_t modified) {
  auto* s = new MemorySource{&bytes, modified, 0, {}};
  zip_error_init(&s->error);
  zip_source_t* src = zip_source_function(zip, MemorySourceCall, s);
  if (!src) {
    zip_error_fini(&s->error);
    delete s;
  }
  return src;
}

}  // namespace

ArchiveWriter::ArchiveWriter(fs::path target, Compression compression, std::string password)
    : target_(std::move(target)), compression_(compression), password_(std::move(password)) {}

bool ArchiveWriter::Accept(std::string_view name, std::string* error) const {
  if (!IsBareFileName(name)) {
    if (error) {
      std::string text(1, '"');
      text += name;
      text += "\" is not a bare file name and cannot be an archive member.";
      *error = std::move(text);
    }
    return false;
  }
  for (const Pending& m : members_) {
    if (common::SameText(m.name, name)) {
      if (error) *error = FromDiskName(target_) + " already holds a member named \"" + m.name + "\".";
      return false;
    }
  }
  return true;
}

bool ArchiveWriter::AddMemory(std::string_view name, std::string bytes, std::optional<std::time_t> modified,
                              std::string* error) {
  if (!Accept(name, error)) return false;
  members_.push_back({std::string(name), std::move(bytes), {}, modified ? *modified : std::time(nullptr)});
  return true;
}

bool ArchiveWriter::AddFile(const fs::path& file, std::string_view name, std::string* error) {
  std::string member = name.empty() ? FromDiskName(file.filename()) : std::string(name);
  if (!Accept(member, error)) return false;
  auto refuse = [&](const std::string& why) {
    if (error) *error = "Cannot add " + FromDiskName(file) + " to " + FromDiskName(target_) + ": " + why;
    return false;
  };
  // O_NONBLOCK: a named pipe in place of the file must not hang the open.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(std::strerror(errno));
  struct stat st{};
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular) return refuse("not a regular file");
  members_.push_back({member, {}, file, 0});
  return true;
}

bool ArchiveWriter::Commit(std::string* error) {
  std::string shown = FromDiskName(target_);
  std::string tmp;
  auto fail = [&](const std::string& text) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    if (error) *error = "Cannot write " + shown + ": " + text;
    return false;
  };
  if (members_.empty()) return fail("an archive needs at least one member");

  // libzip itself builds the archive under a temporary name beside the file it is given and
  // renames it over that file; it is given our own temporary file, which replaces the target
  // only once it is complete and on disk.
  tmp = common::CreateTempBeside(target_).string();
  if (tmp.empty()) return fail(std::string("cannot create a temporary file: ") + std::strerror(errno));

  int code = 0;
  zip_t* zip = zip_open(tmp.c_str(), ZIP_TRUNCATE, &code);
  if (!zip) return fail(ZipErrorText(code));
  auto drop = [&](const std::string& text) {
    zip_discard(zip);
    return fail(text);
  };
  for (Pending& m : members_) {
    std::string member = "member \"" + m.name + "\": ";
    // A file source dates the member with the file's own date.
    zip_source_t* src = m.file.empty() ? NewMemorySource(zip, m.bytes, m.modified)
                                       : zip_source_file(zip, m.file.c_str(), 0, 0);
    if (!src) return drop(member + ZipErrorText(zip_get_error(zip)));
    zip_int64_t at = zip_file_add(zip, common::Cp1252ToUtf8(m.name).c_str(), src, ZIP_FL_ENC_UTF_8);
    if (at < 0) {
      zip_source_free(src);
      return drop(member + ZipErrorText(zip_get_error(zip)));
    }
    auto index = static_cast<zip_uint64_t>(at);
    bool ok = compression_ == Compression::Store ? zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0
                                                 : zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 9) == 0;
    if (ok && !password_.empty())
      ok = zip_file_set_encryption(zip, index, ZIP_EM_TRAD_PKWARE, password_.c_str()) == 0;
    if (!ok) return drop(member + ZipErrorText(zip_get_error(zip)));
  }
  if (zip_close(zip) != 0) {
    std::string text = ZipErrorText(zip_get_error(zip));
    return drop(text);
  }

  // The finished file: flushed, with the permissions of the archive it replaces (a new one gets
  // the usual ones), then renamed over the target.
  const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    int saved = errno;
    if (fd >= 0) ::close(fd);
    return fail(std::string("cannot flush the temporary file: ") + std::strerror(saved));
  }
  common::TakePermissions(fd, target_);
  ::close(fd);
  if (std::rename(tmp.c_str(), target_.c_str()) != 0) return fail(std::strerror(errno));
  return true;
}

}  // namespace platform

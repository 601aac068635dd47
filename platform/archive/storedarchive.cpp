/*
 * Writes a tree of stored zip archives to a file or a string. AddFile and AddArchive only record
 * members once Accept has passed the name; content is read later, when Commit or WriteToMemory
 * hands a Sink to WriteTo. WriteTo writes a placeholder header, copies the content through
 * CopyFile or calls itself for a nested archive, patches the header, and ends with the central
 * directory. Nested calls share the sink, with its running position and copy buffer, and return
 * their checksum and size for the parent's header.
 */
#include "platform/archive/storedarchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "common/file/atomicfile.h"
#include "common/text/cp1252.h"
#include "common/text/lowercase.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kZipLimit = 0xFFFFFFFFu;  // sizes and offsets without zip64
constexpr size_t kMemberLimit = 0xFFFF;
constexpr size_t kCopyChunk = 1 << 20;
constexpr uint16_t kUtf8NameFlag = 1 << 11;
constexpr uint16_t kVersionNeeded = 10;       // stored members
constexpr uint16_t kVersionMadeBy = 0x031E;   // Unix, format 3.0: the attributes are Unix modes
// The upper 16 bits hold the Unix mode of a regular file, rw-r--r--; it is used whatever the mode
// of the source file.
constexpr uint32_t kFileAttributes = 0100644u << 16;

// Appends the low 16 bits, low byte first as zip stores numbers: 0x031E becomes 1E 03. Higher bits
// are dropped.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

uint32_t Crc(const std::string& bytes) {
  // The length fits zlib's 32-bit count: the pieces are headers, the end record and a directory
  // that WriteTo has already held against kZipLimit.
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The checksum of a followed by b, from the checksums of both.
uint32_t Combine(uint32_t a, uint32_t b, uint64_t bSize) {
  return static_cast<uint32_t>(crc32_combine(a, b, static_cast<z_off_t>(bSize)));
}

// A zip date: local time in 2-second steps, from 1980 to 2107.
void DosDateTime(std::time_t t, uint16_t& time, uint16_t& date) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900, so 80 is 1980 and 207 is 2107. Dates outside are clamped to the
  // first or last moment the format can hold, as the 7-bit year would otherwise wrap.
  if (tm.tm_year < 80 || tm.tm_year > 207) {
    const bool early = tm.tm_year < 80;
    tm.tm_year = early ? 80 : 207;
    tm.tm_mon = early ? 0 : 11;
    tm.tm_mday = early ? 1 : 31;
    tm.tm_hour = early ? 0 : 23;
    tm.tm_min = early ? 0 : 59;
    tm.tm_sec = early ? 0 : 58;
  }
  // 13:45:30 gives 13<<11 | 45<<5 | 15 = 28079; an odd second is rounded down.
  time = static_cast<uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  // 15 March 2024 has tm_year 124 and tm_mon 2, which gives 44<<9 | 3<<5 | 15 = 22639.
  date = static_cast<uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

// One member's entry as the central directory lists it.
struct Entry {
  std::string name;  // UTF-8
  uint16_t flags = 0, time = 0, date = 0;
  // The checksum and size are still 0 in the placeholder header. The offset counts from the first
  // byte of the entry's own archive, not of the outermost one.
  uint32_t crc = 0, size = 0, offset = 0;
};

// 30 fixed bytes, then the name. The length depends on the name alone, so the header built again
// after the content fits exactly over the placeholder.
std::string LocalHeader(const Entry& e) {
  std::string h;
  Put32(h, 0x04034b50);
  Put16(h, kVersionNeeded);
  Put16(h, e.flags);
  Put16(h, 0);  // stored
  Put16(h, e.time);
  Put16(h, e.date);
  Put32(h, e.crc);
  Put32(h, e.size);
  Put32(h, e.size);
  Put16(h, static_cast<uint32_t>(e.name.size()));
  Put16(h, 0);
  h += e.name;
  return h;
}
// The signature takes 4 bytes and the five 16-bit fields after it 10. WriteTo patches by this
// offset, so it must follow any change to the field order above.
constexpr size_t kLocalCrcAt = 14;

void CentralEntry(std::string& out, const Entry& e) {
  Put32(out, 0x02014b50);
  Put16(out, kVersionMadeBy);
  Put16(out, kVersionNeeded);
  Put16(out, e.flags);
  Put16(out, 0);
  Put16(out, e.time);
  Put16(out, e.date);
  Put32(out, e.crc);
  Put32(out, e.size);
  Put32(out, e.size);
  Put16(out, static_cast<uint32_t>(e.name.size()));
  Put16(out, 0);  // extra field
  Put16(out, 0);  // comment
  Put16(out, 0);  // disk
  Put16(out, 0);  // internal attributes
  Put32(out, kFileAttributes);
  Put32(out, e.offset);
  out += e.name;
}

}  // namespace

// Where the archive's bytes go: a file written front to back (a header already written is
// patched in place once its member's checksum is known) or memory.
class StoredArchive::Sink {
public:
  virtual ~Sink() = default;
  virtual bool Write(const char* data, size_t size, std::string* error) = 0;
  virtual bool Patch(uint64_t at, const std::string& bytes, std::string* error) = 0;
  // An override of Write in a derived class hides this overload, so it has to be called through a
  // Sink reference, as WriteTo does.
  bool Write(const std::string& bytes, std::string* error) { return Write(bytes.data(), bytes.size(), error); }
  // Bytes taken by Write so far. Patch leaves it alone, so it stays the end of the output.
  uint64_t position = 0;
  std::vector<char> buffer = std::vector<char>(kCopyChunk);
};

namespace {

class FileSink : public StoredArchive::Sink {
public:
  explicit FileSink(int fd) : fd_(fd) {}
  bool Write(const char* data, size_t size, std::string* error) override {
    while (size > 0) {
      // A write may take fewer bytes than asked, so the loop advances by n; EINTR means nothing
      // was written and the same piece is tried again.
      const ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(error);
      data += n;
      size -= static_cast<size_t>(n);
      position += static_cast<uint64_t>(n);
    }
    return true;
  }
  bool Patch(uint64_t at, const std::string& bytes, std::string* error) override {
    size_t done = 0;
    while (done < bytes.size()) {
      // pwrite does not move the file offset, so the next Write still continues at the end.
      const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(error);
      done += static_cast<size_t>(n);
    }
    return true;
  }

private:
  static bool Fail(std::string* error) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  int fd_;
};

class MemorySink : public StoredArchive::Sink {
public:
  explicit MemorySink(std::string& out) : out_(out) {}
  bool Write(const char* data, size_t size, std::string*) override {
    out_.append(data, size);
    position += size;
    return true;
  }
  bool Patch(uint64_t at, const std::string& bytes, std::string*) override {
    // The string was empty when the sink was made, so a sink position is also an index into it;
    // the replacement has the same length and shifts nothing.
    out_.replace(static_cast<size_t>(at), bytes.size(), bytes);
    return true;
  }

private:
  std::string& out_;
};

// Copies the file into the sink; its checksum, size and date.
bool CopyFile(const fs::path& file, StoredArchive::Sink& sink, uint32_t& crc, uint64_t& size, std::time_t& date,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = FromDiskName(file) + ": " + why;
    return false;
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st{};
  // Tested again because the file may have been replaced since AddFile looked at it.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  date = st.st_mtime;
  crc = static_cast<uint32_t>(crc32(0L, Z_NULL, 0));
  size = 0;
  for (;;) {
    const ssize_t n = ::read(fd, sink.buffer.data(), sink.buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    crc = static_cast<uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(sink.buffer.data()), static_cast<uInt>(n)));
    // Counted from the bytes read, not taken from st_size, so the header agrees with the copied
    // content even when the file grows or shrinks meanwhile.
    size += static_cast<uint64_t>(n);
    if (!sink.Write(sink.buffer.data(), static_cast<size_t>(n), error)) {
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

}  // namespace

StoredArchive::StoredArchive() = default;
StoredArchive::~StoredArchive() = default;
StoredArchive::StoredArchive(StoredArchive&&) noexcept = default;
// Moving hands over the heap-allocated nested archives themselves, so pointers from AddArchive
// stay valid but now depend on the new owner.
StoredArchive& StoredArchive::operator=(StoredArchive&&) noexcept = default;

bool StoredArchive::Accept(std::string_view name, std::string* error) const {
  if (!IsBareFileName(name)) {
    if (error) *error = "\"" + std::string(name) + "\" is not a bare file name and cannot be an archive member.";
    return false;
  }
  for (const Member& m : members_) {
    if (common::SameText(m.name, name)) {
      if (error) *error = "An archive already holds a member named \"" + m.name + "\".";
      return false;
    }
  }
  // The end record counts members in 16 bits, so member 65536 is the first one refused.
  if (members_.size() >= kMemberLimit) {
    if (error) *error = "An archive cannot hold more than 65535 members.";
    return false;
  }
  return true;
}

bool StoredArchive::AddFile(const fs::path& file, std::string_view name, std::string* error) {
  const std::string member = name.empty() ? FromDiskName(file.filename()) : std::string(name);
  if (!Accept(member, error)) return false;
  // O_NONBLOCK: a named pipe in place of the file must not hang the open.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st{};
  const bool regular = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Kept before close, which may change errno.
  const int saved = errno;
  if (fd >= 0) ::close(fd);
  if (!regular) {
    if (error) *error = "Cannot add " + FromDiskName(file) + ": " + (fd < 0 ? std::strerror(saved) : "not a regular file");
    return false;
  }
  // The date 0 is a filler: CopyFile supplies the file's own date at writing time.
  members_.push_back({member, file, nullptr, 0});
  return true;
}

StoredArchive* StoredArchive::AddArchive(std::string_view name, std::string* error) {
  if (!Accept(name, error)) return nullptr;
  // The nested archive lives on the heap, so the pointer returned survives when members_ grows and
  // moves its elements.
  members_.push_back({std::string(name), {}, std::make_unique<StoredArchive>(), std::time(nullptr)});
  return members_.back().archive.get();
}

// Appends this archive at the sink's position; written is filled only on success. A failure leaves
// a partial archive in the sink, which Commit unlinks and WriteToMemory clears.
bool StoredArchive::WriteTo(Sink& sink, Written& written, const Progress* progress, std::string* error) const {
  const uint64_t start = sink.position;
  uint32_t crc = static_cast<uint32_t>(crc32(0L, Z_NULL, 0));
  auto add = [&](uint32_t pieceCrc, uint64_t pieceSize) { crc = Combine(crc, pieceCrc, pieceSize); };
  auto tooLarge = [&](const std::string& what) {
    if (error) *error = what + " reaches 4 GiB, more than a zip archive without zip64 holds.";
    return false;
  };

  std::vector<Entry> entries;
  entries.reserve(members_.size());
  for (const Member& m : members_) {
    if (progress && *progress) (*progress)(m.name);
    Entry e;
    e.name = common::Cp1252ToUtf8(m.name);
    // ASCII names read the same in either encoding, so the flag is set only when a byte of 0x80 or
    // above occurs.
    for (char c : e.name)
      if (static_cast<unsigned char>(c) >= 0x80) e.flags = kUtf8NameFlag;
    // Relative to this archive's start: if a nested archive begins at sink position 35, its first
    // member still has offset 0, as a reader who extracts it expects.
    const uint64_t offset = sink.position - start;
    if (offset > kZipLimit) return tooLarge("The archive");
    e.offset = static_cast<uint32_t>(offset);
    const uint64_t headerAt = sink.position;
    if (!sink.Write(LocalHeader(e), error)) return false;

    uint32_t contentCrc = 0;
    uint64_t contentSize = 0;
    std::time_t date = m.added;
    if (m.archive) {
      Written inner;
      // Null progress keeps the names of inner members from being reported.
      if (!m.archive->WriteTo(sink, inner, nullptr, error)) return false;
      contentCrc = inner.crc;
      contentSize = inner.size;
    } else if (!CopyFile(m.file, sink, contentCrc, contentSize, date, error)) {
      return false;
    }
    if (contentSize > kZipLimit) return tooLarge("Member \"" + m.name + "\"");
    e.crc = contentCrc;
    e.size = static_cast<uint32_t>(contentSize);
    DosDateTime(date, e.time, e.date);
    // The header, now complete, replaces its placeholder.
    const std::string header = LocalHeader(e);
    // Bytes 10 to 25 of the header: 2 + 2 + 4 + 4 + 4 = 16. What lies before and after was already
    // final in the placeholder.
    std::string tail = header.substr(kLocalCrcAt - 4, 16);  // date, time, checksum, sizes
    if (!sink.Patch(headerAt + kLocalCrcAt - 4, tail, error)) return false;
    // Header before content, as they lie in the output, because combining depends on order. The
    // header can join only now, since the checksum must cover its patched bytes.
    add(Crc(header), header.size());
    add(contentCrc, contentSize);
    entries.push_back(std::move(e));
  }

  const uint64_t directoryAt = sink.position - start;
  std::string directory;
  for (const Entry& e : entries) CentralEntry(directory, e);
  // Checked before the 32-bit casts below, which would silently cut larger values.
  if (directoryAt > kZipLimit || directoryAt + directory.size() > kZipLimit) return tooLarge("The archive");
  std::string end;
  // The end record is 22 bytes long; an empty archive consists of it alone.
  Put32(end, 0x06054b50);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, static_cast<uint32_t>(entries.size()));
  Put16(end, static_cast<uint32_t>(entries.size()));
  Put32(end, static_cast<uint32_t>(directory.size()));
  Put32(end, static_cast<uint32_t>(directoryAt));
  Put16(end, 0);
  if (!sink.Write(directory, error) || !sink.Write(end, error)) return false;
  add(Crc(directory), directory.size());
  add(Crc(end), end.size());
  written.crc = crc;
  written.size = sink.position - start;
  return true;
}

bool StoredArchive::Commit(const fs::path& target, const Progress& progress, std::string* error) const {
  const std::string shown = FromDiskName(target);
  int fd = -1;
  const fs::path tmp = common::CreateTempBeside(target, &fd);
  if (tmp.empty()) {
    if (error) *error = "Cannot write " + shown + ": cannot create a temporary file: " + std::strerror(errno);
    return false;
  }
  // Callers build the text before this runs, so close and unlink cannot disturb the errno it
  // describes.
  auto fail = [&](const std::string& text) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    if (error) *error = "Cannot write " + shown + ": " + text;
    return false;
  };
  FileSink sink(fd);
  Written written;
  std::string why;
  if (!WriteTo(sink, written, &progress, &why)) return fail(why);
  // Flushed before the rename, so that the target's name does not come to stand for data not yet
  // on disk.
  if (::fsync(fd) != 0) return fail(std::string("cannot flush the temporary file: ") + std::strerror(errno));
  common::TakePermissions(fd, target);
  if (::close(fd) != 0) {
    // The descriptor is given up even when close fails; -1 keeps fail from closing it a second
    // time.
    fd = -1;
    return fail(std::strerror(errno));
  }
  fd = -1;
  if (std::rename(tmp.c_str(), target.c_str()) != 0) return fail(std::strerror(errno));
  return true;
}

bool StoredArchive::WriteToMemory(std::string& bytes, std::string* error) const {
  bytes.clear();
  MemorySink sink(bytes);
  Written written;
  if (WriteTo(sink, written, nullptr, error)) return true;
  bytes.clear();
  return false;
}

}  // namespace platform

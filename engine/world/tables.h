#pragma once
// Building blocks of the world tables: fixed index ranges with the engine's own bounds.
//
//  SlotTable<T, First, Last>  a table whose slot records are created the first time a slot is
//      written (non-const access). Storage grows to the highest slot written (in chunks of 16
//      records reached with one index, so the logic step's loops over a whole table stay
//      cheap), so a table that the game does not use costs almost nothing, while its capacity
//      stays First..Last.
//      Reading a slot that was never written gives a fresh record (all start values).
//      HighestSlot() is the highest slot created so far: loops over the used part of a table
//      without a count of its own stop there instead of at the capacity.
//  FixedArray<T, First, Last> the same indexing over a small array held in place.
//  LazyArray<T, First, Last>  a FixedArray allocated on first write (frame grids).
//  JournaledSlotTable<T, First, Last> a SlotTable that notes the slots handed out for writing
//      (Rooms: the logic step visits the rooms whose objects may move instead of all 1000).
//
// All three treat an index outside First..Last as "nothing there": reading gives a fresh
// record, and writing goes to a scratch record that is reset at every such access, so an index
// from a file or a script that is out of range changes nothing. Callers that must know test
// InRange() first.
//
// References to slot records stay valid while a table grows (records never move); Clear()
// drops every record.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audiodevice.h"

namespace quenplay {

// A script or text list ("list" in the engine's records) and an integer list.
using StringList = std::vector<std::string>;
using IntList = std::vector<int>;

// Handles of device objects held in the tables; 0 means none. The device layers give them out.
using TextureHandle = std::uint32_t;
using SoundHandle = platform::SoundHandle;

struct IntPoint {
  int x = 0;
  int y = 0;
  bool operator==(const IntPoint&) const = default;
};

struct FloatPoint {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const FloatPoint&) const = default;
};

struct IntRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const IntRect&) const = default;
};

// Colour channels that move toward a target (tints and room lights); 255 is no change.
struct RgbInt {
  int r = 255;
  int g = 255;
  int b = 255;
  bool operator==(const RgbInt&) const = default;
};

struct RgbByte {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  bool operator==(const RgbByte&) const = default;
};

namespace detail {

template <typename T>
concept HasAllocatedBytes = requires(const T& t) {
  { t.AllocatedBytes() } -> std::convertible_to<std::size_t>;
};

// Heap bytes held by a record beyond its own size (lazy parts of its members).
template <typename T>
std::size_t ExtraBytes(const T& value) {
  if constexpr (HasAllocatedBytes<T>) {
    return value.AllocatedBytes();
  } else {
    return 0;
  }
}

template <typename T>
const T& EmptyRecord() {
  static const T empty{};
  return empty;
}

}  // namespace detail

template <typename T, int First, int Last>
class FixedArray {
  static_assert(Last >= First);

 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr int kCapacity = Last - First + 1;

  static constexpr bool InRange(int index) { return index >= First && index <= Last; }

  T& operator[](int index) {
    if (!InRange(index)) {
      scratch_ = T{};
      return scratch_;
    }
    return items_[static_cast<std::size_t>(index - First)];
  }
  const T& operator[](int index) const {
    if (!InRange(index)) return detail::EmptyRecord<T>();
    return items_[static_cast<std::size_t>(index - First)];
  }

  void Fill(const T& value) { items_.fill(value); }

  std::size_t AllocatedBytes() const {
    std::size_t total = detail::ExtraBytes(scratch_);
    for (const T& item : items_) total += detail::ExtraBytes(item);
    return total;
  }

  bool operator==(const FixedArray& other) const { return items_ == other.items_; }

 private:
  std::array<T, static_cast<std::size_t>(kCapacity)> items_{};
  T scratch_{};
};

template <typename T, int First, int Last>
class LazyArray {
 public:
  using Array = FixedArray<T, First, Last>;
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr int kCapacity = Last - First + 1;

  LazyArray() = default;
  LazyArray(const LazyArray& other)
      : items_(other.items_ ? std::make_unique<Array>(*other.items_) : nullptr) {}
  // Assigning into an array that exists copies record by record, so the records' strings keep
  // their storage: restoring a saved World into a working one then allocates little.
  LazyArray& operator=(const LazyArray& other) {
    if (this == &other) return *this;
    if (!other.items_)
      items_.reset();
    else if (items_)
      *items_ = *other.items_;
    else
      items_ = std::make_unique<Array>(*other.items_);
    return *this;
  }
  LazyArray(LazyArray&&) noexcept = default;
  LazyArray& operator=(LazyArray&&) noexcept = default;

  static constexpr bool InRange(int index) { return Array::InRange(index); }
  bool Allocated() const { return items_ != nullptr; }

  T& operator[](int index) {
    if (!items_) items_ = std::make_unique<Array>();
    return (*items_)[index];
  }
  const T& operator[](int index) const {
    if (!items_) return detail::EmptyRecord<T>();
    return (*items_)[index];
  }

  void Clear() { items_.reset(); }

  std::size_t AllocatedBytes() const {
    return items_ ? sizeof(Array) + items_->AllocatedBytes() : 0;
  }

 private:
  std::unique_ptr<Array> items_;
};

template <typename T, int First, int Last>
class SlotTable {
  static_assert(Last >= First);

 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr int kCapacity = Last - First + 1;

  SlotTable() = default;
  SlotTable(const SlotTable& other) { CopyFrom(other); }
  SlotTable& operator=(const SlotTable& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  SlotTable(SlotTable&&) noexcept = default;
  SlotTable& operator=(SlotTable&&) noexcept = default;

  static constexpr bool InRange(int index) { return index >= First && index <= Last; }

  // The slot's record, created (with the slots below it) when it does not exist yet.
  T& operator[](int index) {
    if (!InRange(index)) {
      scratch_ = T{};
      return scratch_;
    }
    const auto offset = static_cast<std::size_t>(index - First);
    if (offset >= size_) Grow(offset + 1);
    return At(offset);
  }
  // The slot's record, or a fresh record for a slot never written or out of range.
  const T& operator[](int index) const {
    if (!Created(index)) return detail::EmptyRecord<T>();
    return At(static_cast<std::size_t>(index - First));
  }

  bool Created(int index) const {
    return InRange(index) && static_cast<std::size_t>(index - First) < size_;
  }
  // Highest slot created so far; First - 1 when none.
  int HighestSlot() const { return First - 1 + static_cast<int>(size_); }

  void Clear() {
    chunks_.clear();
    size_ = 0;
  }

  std::size_t AllocatedBytes() const {
    std::size_t total = chunks_.size() * kChunk * sizeof(T) + detail::ExtraBytes(scratch_);
    for (std::size_t i = 0; i < size_; ++i) total += detail::ExtraBytes(At(i));
    return total;
  }

 private:
  // Records live in chunks of kChunk that never move, so references stay valid while the
  // table grows; a record is reached with one index into the chunk list.
  static constexpr std::size_t kChunk = 16;

  T& At(std::size_t offset) { return chunks_[offset / kChunk][offset % kChunk]; }
  const T& At(std::size_t offset) const { return chunks_[offset / kChunk][offset % kChunk]; }
  void Grow(std::size_t size) {
    while (chunks_.size() * kChunk < size) chunks_.push_back(std::make_unique<T[]>(kChunk));
    size_ = size;
  }
  // Copies into the chunks already held (their records keep their storage); records past the
  // other's size become fresh again, as Grow expects of the records it hands out, and chunks
  // no longer needed are dropped.
  void CopyFrom(const SlotTable& other) {
    const std::size_t oldSize = size_;
    chunks_.resize(std::min(chunks_.size(), (other.size_ + kChunk - 1) / kChunk));
    size_ = std::min(oldSize, chunks_.size() * kChunk);
    for (std::size_t i = other.size_; i < size_; ++i) At(i) = T{};
    Grow(other.size_);
    for (std::size_t i = 0; i < other.size_; ++i) At(i) = other.At(i);
  }

  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
  T scratch_{};
};

// A SlotTable that notes which slots were handed out for writing (the non-const access) since
// its notes were last taken, so that a stage that must look at every record for changes can
// visit only those that may have changed. Reads through a const table note nothing. Copying
// or moving a table notes every slot it holds. Quiet() writes without a note, for writers
// whose changes the reader of the notes need not see (its own, and for Rooms the logic step's
// scrolling and frame counters, which start no move or tint).
template <typename T, int First, int Last>
class JournaledSlotTable {
 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;
  static constexpr int kCapacity = Last - First + 1;

  JournaledSlotTable() = default;
  JournaledSlotTable(const JournaledSlotTable& other) : table_(other.table_) { NoteAll(); }
  JournaledSlotTable& operator=(const JournaledSlotTable& other) {
    if (this != &other) {
      table_ = other.table_;
      NoteAll();
    }
    return *this;
  }
  JournaledSlotTable(JournaledSlotTable&& other) noexcept : table_(std::move(other.table_)) {
    NoteAll();
  }
  JournaledSlotTable& operator=(JournaledSlotTable&& other) noexcept {
    if (this != &other) {
      table_ = std::move(other.table_);
      NoteAll();
    }
    return *this;
  }

  static constexpr bool InRange(int index) { return index >= First && index <= Last; }

  T& operator[](int index) {
    Note(index);
    return table_[index];
  }
  const T& operator[](int index) const { return table_[index]; }
  T& Quiet(int index) { return table_[index]; }

  bool Created(int index) const { return table_.Created(index); }
  int HighestSlot() const { return table_.HighestSlot(); }
  void Clear() { table_.Clear(); }
  std::size_t AllocatedBytes() const { return table_.AllocatedBytes(); }

  // The slots noted since the last call, in the order first noted, each once.
  std::vector<int> TakeNotes() {
    for (const int index : notes_) noted_[static_cast<std::size_t>(index - First)] = false;
    return std::exchange(notes_, {});
  }

 private:
  void Note(int index) {
    if (!InRange(index)) return;
    const auto offset = static_cast<std::size_t>(index - First);
    if (noted_[offset]) return;
    noted_[offset] = true;
    notes_.push_back(index);
  }
  void NoteAll() {
    for (int index = First; index <= table_.HighestSlot(); ++index) Note(index);
  }

  SlotTable<T, First, Last> table_;
  std::vector<bool> noted_ = std::vector<bool>(static_cast<std::size_t>(kCapacity), false);
  std::vector<int> notes_;
};

}  // namespace quenplay

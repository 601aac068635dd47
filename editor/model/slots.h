#pragma once
// Building blocks of the project tables.
//
// Every table of the project has a fixed capacity and 1-based slots; a slot is in use when its
// record's name is not empty. The capacities are limits, not preallocated storage: a table keeps
// its records in a std::deque that grows only when a slot is written through Edit(), and a slot
// that was never written reads as the default record. Growing a deque at its end keeps every
// reference to the records already stored valid, so a reference from Edit(3) survives Edit(900).
//
// Large parts of a record (the frames of objects, characters and items) live in a LazyGrid that
// allocates its cells on the first write and reads as default cells until then.
#include <array>
#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/lowercase.h"

namespace quendrel {

// An owned list of text lines (a script). An entry that has no script holds an empty list.
using Lines = std::vector<std::string>;

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Point&) const = default;
};

// A small fixed array indexed from 1 to N, as the record fields are numbered (states 1..10,
// actions 1..36). The index must lie in 1..N; check outside input with InRange first.
template <class T, int N>
struct Array1 {
  static constexpr int Size = N;
  static constexpr bool InRange(int i) { return i >= 1 && i <= N; }

  T& operator[](int i) {
    assert(InRange(i));
    return items[static_cast<size_t>(i - 1)];
  }
  const T& operator[](int i) const {
    assert(InRange(i));
    return items[static_cast<size_t>(i - 1)];
  }
  void Fill(const T& value) { items.fill(value); }
  bool operator==(const Array1&) const = default;

  std::array<T, N> items{};
};

// A Rows x Cols grid indexed from 1 whose cells are allocated on the first write.
// Reading an unallocated grid, or a cell outside the grid, gives a default cell.
template <class T, int Rows, int Cols>
class LazyGrid {
public:
  static constexpr int RowCount = Rows;
  static constexpr int ColCount = Cols;
  static constexpr bool InRange(int row, int col) {
    return row >= 1 && row <= Rows && col >= 1 && col <= Cols;
  }

  LazyGrid() = default;
  LazyGrid(const LazyGrid& other) { *this = other; }
  LazyGrid& operator=(const LazyGrid& other) {
    if (this != &other) cells_ = other.cells_ ? std::make_unique<Cells>(*other.cells_) : nullptr;
    return *this;
  }
  LazyGrid(LazyGrid&&) noexcept = default;
  LazyGrid& operator=(LazyGrid&&) noexcept = default;

  const T& operator()(int row, int col) const {
    if (!cells_ || !InRange(row, col)) return DefaultCell();
    return (*cells_)[Index(row, col)];
  }
  // The cell to write; allocates the grid. Null when the cell lies outside the grid.
  T* Edit(int row, int col) {
    if (!InRange(row, col)) return nullptr;
    if (!cells_) cells_ = std::make_unique<Cells>();
    return &(*cells_)[Index(row, col)];
  }
  bool Allocated() const { return cells_ != nullptr; }
  // Every cell back to default; frees the storage.
  void Reset() { cells_.reset(); }
  static constexpr size_t AllocatedBytes() { return sizeof(Cells); }

private:
  using Cells = std::array<T, static_cast<size_t>(Rows) * Cols>;
  static size_t Index(int row, int col) { return static_cast<size_t>((row - 1) * Cols + (col - 1)); }
  static const T& DefaultCell() {
    static const T cell{};
    return cell;
  }
  std::unique_ptr<Cells> cells_;
};

// A table of N records with 1-based slots (T has a std::string `name`).
template <class T, int N>
class SlotTable {
public:
  static constexpr int Capacity = N;
  static constexpr bool InRange(int slot) { return slot >= 1 && slot <= N; }

  // The record in a slot; the default record for a slot never written or outside 1..N.
  const T& operator[](int slot) const {
    if (slot >= 1 && slot <= StoredSlots()) return items_[static_cast<size_t>(slot - 1)];
    return DefaultRecord();
  }
  // The record to write; storage grows up to this slot. Null outside 1..N.
  T* Edit(int slot) {
    if (!InRange(slot)) return nullptr;
    while (StoredSlots() < slot) items_.emplace_back();
    return &items_[static_cast<size_t>(slot - 1)];
  }

  bool Used(int slot) const { return !(*this)[slot].name.empty(); }
  // First slot whose name is empty; 0 when every slot is used.
  int FirstFree() const {
    for (int s = 1; s <= StoredSlots(); ++s)
      if (items_[static_cast<size_t>(s - 1)].name.empty()) return s;
    return StoredSlots() < N ? StoredSlots() + 1 : 0;
  }
  // First used slot whose name equals `name` exactly (as the project reader matches); 0 if none.
  int FindExact(std::string_view name) const {
    if (name.empty()) return 0;
    for (int s = 1; s <= StoredSlots(); ++s)
      if (items_[static_cast<size_t>(s - 1)].name == name) return s;
    return 0;
  }
  // First used slot whose name equals `name` ignoring letter case (as creating and renaming
  // check uniqueness); 0 if none.
  int FindIgnoreCase(std::string_view name) const {
    if (name.empty()) return 0;
    for (int s = 1; s <= StoredSlots(); ++s)
      if (common::SameText(items_[static_cast<size_t>(s - 1)].name, name)) return s;
    return 0;
  }
  int UsedCount() const {
    int n = 0;
    for (const T& r : items_) n += r.name.empty() ? 0 : 1;
    return n;
  }
  // The slot back to the default record: name empty, its script and frames released.
  void Free(int slot) {
    if (slot >= 1 && slot <= StoredSlots()) items_[static_cast<size_t>(slot - 1)] = T{};
  }
  // Every slot back to default; the storage is released.
  void Clear() { std::deque<T>().swap(items_); }

  // Slots that have storage (the highest slot ever written); for memory accounting.
  int StoredSlots() const { return static_cast<int>(items_.size()); }

  // Calls f(slot, record) for every used slot in slot order.
  template <class F>
  void ForEachUsed(F&& f) const {
    for (int s = 1; s <= StoredSlots(); ++s) {
      const T& r = items_[static_cast<size_t>(s - 1)];
      if (!r.name.empty()) f(s, r);
    }
  }
  template <class F>
  void ForEachUsed(F&& f) {
    for (int s = 1; s <= StoredSlots(); ++s) {
      T& r = items_[static_cast<size_t>(s - 1)];
      if (!r.name.empty()) f(s, r);
    }
  }

private:
  static const T& DefaultRecord() {
    static const T record{};
    return record;
  }
  std::deque<T> items_;
};

}  // namespace quendrel

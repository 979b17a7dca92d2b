// A configuration table: records in the order of their file. Most are addressed by position; the two searches go by the
// record's `PrimaryKey()`.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ember {

template <class T>
struct ZQDataTable {
  std::vector<T> records;

  int Count() const { return static_cast<int>(records.size()); }

  const T& operator[](int row) const {
    if (row < 0 || row >= Count())
      throw std::out_of_range("No row " + std::to_string(row) + " in a table of " + std::to_string(Count()));
    return records[row];
  }

  // The first record with that key, or null.
  template <class Key>
  const T* GetRecord(const Key& value) const {
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const T& r) { return r.PrimaryKey() == value; });
    return found == records.end() ? nullptr : &*found;
  }

  // All records with that key, in a table that is sorted by it: those before the one that a binary search hits, nearest
  // first, then that one and those after it.
  template <class Key>
  std::vector<const T*> GetRecords(const Key& value) const {
    std::vector<const T*> equal;
    for (int low = 0, high = Count() - 1; low <= high && equal.empty();) {
      const int middle = low + (high - low) / 2;
      if (records[middle].PrimaryKey() < value) {
        low = middle + 1;
      } else if (value < records[middle].PrimaryKey()) {
        high = middle - 1;
      } else {
        for (int i = middle - 1; i >= 0 && records[i].PrimaryKey() == value; --i) equal.push_back(&records[i]);
        for (int i = middle; i < Count() && records[i].PrimaryKey() == value; ++i) equal.push_back(&records[i]);
      }
    }
    return equal;
  }
};

}  // namespace ember

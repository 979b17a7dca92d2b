// Packs described by their price point. The shipped screens name their products directly instead.
#pragma once

#include <string>
#include <vector>

namespace ember {

enum class EPack { Free, _0_99, _2_99, _4_99, _9_99, _19_99, _49_99 };  // US dollars.

struct IAPData {
  struct PackData {
    std::string keyStore;  // Product identifier.
    EPack ePack = EPack::Free;
    int value = 0;
    float dfPrice = 0;
  };

  const PackData* GetData(EPack ePack) const {
    for (const PackData& pack : datas)
      if (pack.ePack == ePack) return &pack;
    return nullptr;
  }

  std::vector<PackData> datas;
};

}  // namespace ember

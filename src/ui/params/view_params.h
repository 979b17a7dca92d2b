// What a view is opened with. A view that expects a record asks for it: params.Find<ArenaParams>().
#pragma once

namespace ember {

struct ViewParams {
  virtual ~ViewParams() = default;

  // Null when the view was opened with nothing, or with something else.
  template <class Params>
  const Params* Find() const {
    return dynamic_cast<const Params*>(this);
  }
};

struct ArenaParams final : ViewParams {
  explicit ArenaParams(bool is3vs3) : is3vs3(is3vs3) {}
  bool is3vs3;  // Opens the 3-against-3 tab instead of the tournament's.
};

struct TournamentViewParams final : ViewParams {
  explicit TournamentViewParams(bool isWin) : isWin(isWin) {}
  bool isWin;
};

}  // namespace ember

// What a dialog is opened with: nothing, or one of the plain records of this folder, which converts to it.
//
//   DialogManager::Show(DialogIndex::BuyZeniDialog, GemDialogParams{.value = 50, .location = "PopupWin"});
#pragma once

#include <any>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ember {

class DialogParams {
 public:
  DialogParams() = default;
  template <class Params, class = std::enable_if_t<std::is_aggregate_v<Params>>>
  DialogParams(Params params) : record(std::move(params)) {}

  // Null when the dialog was opened with nothing, or with something else.
  template <class Params>
  const Params* Find() const {
    return std::any_cast<Params>(&record);
  }

  // For a record that the dialog cannot do without. Thrown from Setup, the error is logged and the dialog stays shut.
  template <class Params>
  const Params& Get() const {
    if (const Params* params = Find<Params>()) return *params;
    throw std::invalid_argument("it was opened without the argument record of its own kind");
  }

 private:
  std::any record;
};

}  // namespace ember

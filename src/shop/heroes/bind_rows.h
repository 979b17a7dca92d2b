// Binds plain records that stand for the rows of a template.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/binder.h"

namespace ember {

// The Nth node called `name` becomes `member` of the Nth row; there must be one for each.
template <class Row, class T>
void BindRows(Binder& fields, std::string_view name, std::vector<Row>& rows, Ref<T> Row::*member) {
  std::vector<Ref<T>> found;
  fields.Children(name, found, static_cast<int>(rows.size()));
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row].*member = found[row];
}

}  // namespace ember

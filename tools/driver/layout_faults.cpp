#include "driver/layout_faults.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "driver/sight.h"
#include "engine/scene/draw_list.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_list.h"

namespace ember::sight {
namespace {

constexpr float kSlack = 0.5f;        // Canvas units that rounding may put a thing over an edge.
constexpr float kLeastScale = 0.01f;  // Below it a thing is flattened away, as at the start of a pop-in.

// Along a list's axis a thing is scrolled into view rather than cut off.
struct Axes {
  bool across = true, up = true;
};

bool Inside(const Rect& inner, const Rect& outer, Axes axes = {}) {
  const bool across = !axes.across || (inner.min.x >= outer.min.x - kSlack && inner.max.x <= outer.max.x + kSlack);
  const bool up = !axes.up || (inner.min.y >= outer.min.y - kSlack && inner.max.y <= outer.max.y + kSlack);
  return across && up;
}

float ScaleUp(const Affine& toCanvas) { return glm::length(toCanvas.y); }

// The axes along which the node is not scrolled by the nearest list around it.
Axes Fixed(const Node& node) {
  const ScrollList* list = node.Parent() ? node.Parent()->GetInParents<ScrollList>() : nullptr;
  if (!list) return {};
  return {.across = !list->IsHorizontal(), .up = list->IsHorizontal()};
}

// The first clipping rectangle around the node that cuts `drawn` where nothing scrolls it.
const Node* ClippedBy(const Node& node, const Rect& drawn) {
  if (!node.IsInCanvas()) return nullptr;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (!above->clips) continue;
    const ScrollList* list = above->Get<ScrollList>();
    const Axes axes = list ? Axes{.across = !list->IsHorizontal(), .up = list->IsHorizontal()} : Axes{};
    if (!Inside(drawn, above->WorldRect(), axes)) return above;
  }
  return nullptr;
}

// Catches the touches that miss everything else in front of it, as a tap-anywhere-to-close does.
bool CoversTheScreen(const TouchTarget& target) { return Inside(WholeScreen(), target.TouchArea()); }

// A dimmer, or the strips of shade around a highlighted element: touch targets that are no controls, side by side,
// and together reach all four edges of the screen. What they cover, they cover on purpose.
bool IsShade(const TouchTarget* target) {
  if (!target || target->IsControl()) return false;
  const Rect screen = WholeScreen();
  bool left = false, right = false, bottom = false, top = false;
  const Node* parent = target->GetNode().Parent();
  if (!parent) return false;
  for (const auto& sibling : parent->Children()) {
    const auto* strip = sibling->IsActive() ? sibling->Get<TouchTarget>() : nullptr;
    if (!strip || strip->IsControl()) continue;
    const Rect area = strip->TouchArea();
    left = left || area.min.x <= screen.min.x + kSlack;
    right = right || area.max.x >= screen.max.x - kSlack;
    bottom = bottom || area.min.y <= screen.min.y + kSlack;
    top = top || area.max.y >= screen.max.y - kSlack;
  }
  return left && right && bottom && top;
}

// The part before the first dot of every key, such as "Heroes".
std::set<std::string, std::less<>> KeyTables() {
  std::set<std::string, std::less<>> tables;
  for (const auto& [key, texts] : Localization::I().Rows()) tables.insert(key.substr(0, key.find('.')));
  return tables;
}

// A key, or what is written as one of a table that exists, such as "Heroes.Missing".
bool LooksLikeAKey(std::string_view text, const std::set<std::string, std::less<>>& tables) {
  if (Localization::I().Has(text)) return true;
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos || dot + 1 == text.size()) return false;
  if (std::any_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; })) return false;
  return tables.contains(text.substr(0, dot));
}

std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;  // Bytes; enough to tell which text it is.
  std::string shown(text.substr(0, kLongest));
  while (!shown.empty() && !utf8::is_valid(shown.begin(), shown.end())) shown.pop_back();
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return "'" + shown + (shown.size() < text.size() ? "...'" : "'");
}

std::string Codes(std::u32string_view characters) {
  std::vector<std::string> codes;
  for (const char32_t character : characters)
    codes.push_back(fmt::format("U+{:04X}", static_cast<unsigned>(character)));
  return fmt::format("{}", fmt::join(codes, " "));
}

void CheckText(const Text& text, const DrawList::Entry& entry, const std::set<std::string, std::less<>>& tables,
               std::vector<LayoutFault>& faults) {
  const Node& node = text.GetNode();
  const Rect screen = WholeScreen();
  const Rect drawn = entry.toCanvas.Bounds(text.DrawnBounds());
  if (text.GetText().empty() || entry.alpha * text.tint.a <= 0.01f || ScaleUp(entry.toCanvas) < kLeastScale) return;
  if (!drawn.Overlaps(screen) || (entry.clip && !drawn.Overlaps(*entry.clip))) return;

  const auto fault = [&](std::string problem) { faults.push_back({node.Path(), std::move(problem)}); };
  const std::string quoted = Quoted(text.GetText());
  if (LooksLikeAKey(text.GetText(), tables)) fault(fmt::format("shows a key instead of its text: {}", quoted));
  if (const std::u32string missing = text.MissingCharacters(); !missing.empty())
    fault(fmt::format("the font has no glyph for {}: {}", Codes(missing), quoted));
  if (text.Overflows()) fault(fmt::format("overflows its box even at its least size: {}", quoted));
  if (const float size = text.FittedFontSize() * ScaleUp(entry.toCanvas); size < kLegibleFontSize - kSlack)
    fault(fmt::format("{:.0f} units high, under the legible {:.0f}: {}", size, kLegibleFontSize, quoted));
  if (!Inside(drawn, screen, Fixed(node))) fault(fmt::format("clipped by the screen's edge: {}", quoted));
  if (const Node* clip = ClippedBy(node, drawn)) fault(fmt::format("clipped by {}: {}", clip->Path(), quoted));
}

std::string Name(const TouchTarget* target) { return target ? target->GetNode().Path() : "nothing"; }

void CheckControl(const TouchTarget& control, const DrawList::Entry& entry, std::vector<LayoutFault>& faults) {
  const Node& node = control.GetNode();
  if (!IsShown(node) || CoversTheScreen(control)) return;
  const auto fault = [&](std::string problem) { faults.push_back({node.Path(), std::move(problem)}); };
  const Rect own = entry.toCanvas.Bounds(node.LocalRect());
  if (const Node* clip = ClippedBy(node, own)) return fault(fmt::format("cut off by {}", clip->Path()));
  if (!Inside(own, WholeScreen(), Fixed(node))) return fault("partly off the screen");
  // One that is partly scrolled out of its list is scrolled to before it is tapped.
  if (!Inside(own, WholeScreen()) || (entry.clip && !Inside(own, *entry.clip))) return;

  const Vec2 centre = control.TouchArea().Centre();
  if (const TouchTarget* taker = Input::I().TargetAt(centre); taker != &control && !IsShade(taker))
    return fault(fmt::format("covered: a tap at its centre goes to {}", Name(taker)));

  // The control's touch area reaches this far from its centre each way, on the screen and under nothing else.
  const float reach = TouchTarget::kMinControlSize / 2 - 1;
  for (const Vec2& direction : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    const Vec2 point = centre + direction * reach;
    const bool onScreen = WholeScreen().Contains(point);
    const TouchTarget* taker = onScreen ? Input::I().TargetAt(point) : nullptr;
    if (taker == &control || IsShade(taker)) continue;
    const Vec2 offset = direction * reach;
    return fault(fmt::format("touch area under {:.0f} units: a tap at ({:+.0f}, {:+.0f}) from its centre goes to {}",
                             TouchTarget::kMinControlSize, offset.x, offset.y,
                             onScreen ? Name(taker) : "off the screen"));
  }
}

}  // namespace

std::vector<LayoutFault> LayoutFaults() {
  std::vector<LayoutFault> faults;
  const std::set<std::string, std::less<>> tables = KeyTables();
  DrawList list;
  const std::vector<DrawList::Entry>& entries = list.Collect();
  std::size_t firstInPlay = 0;
  for (std::size_t at = 0; at < entries.size(); ++at)
    if (entries[at].target && (Shields(*entries[at].target) || CoversTheScreen(*entries[at].target)))
      firstInPlay = at + 1;

  for (std::size_t at = 0; at < entries.size(); ++at) {
    const DrawList::Entry& entry = entries[at];
    if (const auto* text = dynamic_cast<const Text*>(entry.graphic)) CheckText(*text, entry, tables, faults);
    if (entry.target && entry.target->IsControl() && at >= firstInPlay) CheckControl(*entry.target, entry, faults);
  }
  const auto key = [](const LayoutFault& fault) { return std::tie(fault.path, fault.fault); };
  std::sort(faults.begin(), faults.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  faults.erase(
      std::unique(faults.begin(), faults.end(), [&](const auto& a, const auto& b) { return key(a) == key(b); }),
      faults.end());
  return faults;
}

}  // namespace ember::sight

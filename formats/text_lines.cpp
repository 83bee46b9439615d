/*
 * Splits a text into lines without copying: each line is a view into the caller's buffer, which
 * must outlive it.
 */
#include "formats/text_lines.h"

namespace quilvo {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEndBlanks = " \t\r";
constexpr std::string_view BlankText = " \t\r\n";
}  // namespace

TextLines::TextLines(std::string_view text) : rest_(text) {
  if (rest_.starts_with(ByteOrderMark)) rest_.remove_prefix(ByteOrderMark.size());
}

bool TextLines::Next(std::string_view& line) {
  if (rest_.empty()) {
    // The end counts as one more line, once only, however often Next is called there.
    if (!ended_) ++number_;
    ended_ = true;
    return false;
  }
  ++number_;
  const std::size_t end = rest_.find('\n');
  line = rest_.substr(0, end);
  // For a last line without '\n', npos + 1 would wrap to 0, and the same line would return
  // forever.
  rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
  const std::size_t last = line.find_last_not_of(LineEndBlanks);
  line = last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
  return true;
}

bool TextLines::RestIsBlank() const {
  return rest_.find_first_not_of(BlankText) == std::string_view::npos;
}

}  // namespace quilvo

#pragma once

#include <cstddef>
#include <string_view>

namespace quilvo {

// The lines of a UTF-8 text as the text readers take them, lenient where a text editor or a
// clipboard changes text: a byte order mark at the start is dropped, and each line comes without
// its line end and the spaces, tabs and '\r' before it. A text that ends with LF has no line after
// it.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {
    if (rest_.starts_with(ByteOrderMark)) rest_.remove_prefix(ByteOrderMark.size());
  }

  // The next line; false at the end of the text. In the header, so that a reader's loop over
  // thousands of lines keeps it inline.
  bool Next(std::string_view& line) {
    if (rest_.empty()) {
      if (!ended_) ++number_;
      ended_ = true;
      return false;
    }
    ++number_;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    const std::size_t last = line.find_last_not_of(LineEndBlanks);
    line = last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
    return true;
  }

  // Whether only blanks and line ends are left.
  bool RestIsBlank() const { return rest_.find_first_not_of(" \t\r\n") == std::string_view::npos; }

  // The number of the line that Next returned last, counted from 1; once Next found the end of
  // the text, the number after the last line.
  int Number() const { return number_; }
  // Whether Next found the end of the text.
  bool Ended() const { return ended_; }

 private:
  static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  static constexpr std::string_view LineEndBlanks = " \t\r";

  std::string_view rest_;
  int number_ = 0;
  bool ended_ = false;
};

}  // namespace quilvo

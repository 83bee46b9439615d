#pragma once

#include <string_view>

namespace quilvo {

// The lines of a UTF-8 text as the text readers take them, lenient where a text editor or a
// clipboard changes text: a byte order mark at the start is dropped, and each line comes without
// its line end and the spaces, tabs and '\r' before it. A text that ends with LF has no line after
// it.
class TextLines {
 public:
  explicit TextLines(std::string_view text);

  // The next line; false at the end of the text.
  bool Next(std::string_view& line);

  // Whether only blanks and line ends are left.
  bool RestIsBlank() const;

  // The number of the line that Next returned last, counted from 1; once Next found the end of
  // the text, the number after the last line.
  int Number() const { return number_; }
  // Whether Next found the end of the text.
  bool Ended() const { return ended_; }

 private:
  std::string_view rest_;
  int number_ = 0;
  bool ended_ = false;
};

}  // namespace quilvo

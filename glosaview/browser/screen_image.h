#ifndef GLOSAVIEW_BROWSER_SCREEN_IMAGE_H
#define GLOSAVIEW_BROWSER_SCREEN_IMAGE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glosaview {

// What a cell is, for the terminal to give it its colours.
enum class Look : uint8_t {
  Frame,
  Title,
  Text,
  Reference,
  SelectedReference,
  BrokenReference,
  SelectedBroken,
  Hit,
  CurrentHit,
  Mark,
  Status,
  StatusKey,
  Entry,
  SelectedEntry,
};
inline constexpr std::size_t LookCount = static_cast<std::size_t>(Look::SelectedEntry) + 1;

// A rectangle of cells: where a window draws its text.
struct ScreenArea {
  int Column = 0;
  int Row = 0;
  int Width = 1;
  int Height = 1;
};

struct ScreenCell {
  char32_t Glyph = U' ';
  Look Style = Look::Text;
  friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

// The whole screen as the browser wants it shown, cell by cell.
class ScreenImage {
 public:
  ScreenImage(int columns, int rows, Look fill);

  int Columns() const { return Width; }
  int Rows() const { return Height; }
  const ScreenCell& At(int column, int row) const;
  // Cells outside the screen are left out.
  void Put(int column, int row, char32_t glyph, Look style);
  // Writes text from column on, at most up to limit (exclusive); the
  // number of cells written.
  int Write(int column, int row, std::u32string_view text, Look style, int limit);
  void Fill(int column, int row, int count, char32_t glyph, Look style);
  // The glyphs of one row in UTF-8, for tests and screenshots.
  std::string RowText(int row) const;

  // Where the terminal's cursor stands while the reader types; hidden
  // when there is none.
  struct Position {
    int Column = 0;
    int Row = 0;
  };
  std::optional<Position> Cursor;

 private:
  int Width;
  int Height;
  std::vector<ScreenCell> Cells;
};

}  // namespace glosaview

#endif

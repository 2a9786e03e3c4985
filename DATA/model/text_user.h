#pragma once

class TGrid;
class TextTable;

// A grid's place in the text table's lists of live grids, held inside the
// grid so that registering allocates nothing. A copy is a new registration
// of the grid it is constructed for, never a copy of the links.
class TTextUser {
 public:
  explicit TTextUser(const TGrid& grid);
  TTextUser(const TTextUser&) = delete;
  TTextUser& operator=(const TTextUser&) = delete;
  ~TTextUser();

 private:
  friend class TextTable;
  const TGrid& grid_;
  // Null once the table is gone (or was never there).
  TextTable* table_ = nullptr;
  TTextUser* previous_ = nullptr;
  TTextUser* next_ = nullptr;
};

#pragma once

#include "CustomLedKeyItem.h"

#include <QString>

#include <array>
#include <list>

class keyboardPage;

// Where the keys of a custom-light scheme go on a keyboard's key grid (the
// 6 x 22 cells the key view and the 0x09 colour packets address).
//
// A scheme stores each painted key with its cell and its usage. Layouts of
// earlier versions put many keys one cell off, so a scheme painted then holds
// cells that now belong to a neighbour. A stored key is therefore placed at the
// cell of the key its usage names whenever its own cell holds another key and
// the layout has that key once; otherwise (its cell holds its key, the usage is
// not a number or the layout lacks it) it stays at its stored cell. A key kept
// at its stored cell wins over one moved there, and of two keys moved to one
// cell the first stays. Only the placement changes: the stored file is left
// as it is until the scheme is saved again.
class customLightKeyCells
{
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 22;
    static constexpr int Cells = Rows * Columns;

    // Usage of the key in each cell, 0 where there is no key.
    using KeyGrid = std::array<int, Cells>;
    // The item that colours each cell, null where none does.
    using Placement = std::array<const CustomLedKeyItem *, Cells>;

    // The grid of the key view.
    static KeyGrid gridOf(const keyboardPage &page);
    // The grid a key-layout file gives, as the key view builds it; empty when
    // the text does not parse.
    static KeyGrid gridFromLayoutText(const char *text);
    // The grid of a model's key-layout file; empty when there is none.
    static KeyGrid gridOfModel(const QString &model);

    static Placement place(const std::list<CustomLedKeyItem> &items, const KeyGrid &grid);
};

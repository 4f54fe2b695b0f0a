/*
 * Builds the usage grids that placement works on, either from the live key view or from a model's
 * key-layout JSON, and places stored scheme items on them. gridOf and gridFromLayoutText both fill
 * cell row * 22 + column, so their grids compare cell for cell with the items' stored indexX and
 * indexY.
 */
#include "customLightKeyCells.h"

#include "keyboardButCustom.h"
#include "keyboardPage.h"

#include <QByteArray>
#include <QHash>

#include <cJSON.h>

#include <cstring>
#include <utility>
#include <vector>

// Placement cell numbers are used as key-view cells, so the two grids must keep the same size.
static_assert(customLightKeyCells::Rows == keyboardPage::GridRows, "the key view's grid");
static_assert(customLightKeyCells::Columns == keyboardPage::GridColumns, "the key view's grid");

namespace {

// Returns true and sets value, to the item's valueint, only when the member exists and is a JSON
// number.
bool intMember(cJSON *object, const char *name, int &value)
{
    cJSON *item = cJSON_GetObjectItem(object, name);
    if (!item || !cJSON_IsNumber(item))
        return false;
    value = item->valueint;
    return true;
}

} // namespace

customLightKeyCells::KeyGrid customLightKeyCells::gridOf(const keyboardPage &page)
{
    KeyGrid grid {};
    for (int cell = 0; cell < Cells; ++cell)
        if (const keyboardButCustom *key = page.m_keyGrid[cell])
            grid[size_t(cell)] = key->m_keyDec;
    return grid;
}

customLightKeyCells::KeyGrid customLightKeyCells::gridFromLayoutText(const char *text)
{
    KeyGrid grid {};
    cJSON *root = text ? cJSON_Parse(text) : nullptr;
    if (!root)
        return grid;
    if (cJSON_IsObject(root)) {
        // Rows 1 to 6 of the file are the grid's rows; an item is a key when
        // it has what the key view needs to build one.
        for (int row = 1; row <= Rows; ++row) {
            const QByteArray rowName = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(row);
            cJSON *items = cJSON_GetObjectItem(root, rowName.constData());
            if (!items || !cJSON_IsArray(items))
                continue;
            int index = 0;
            // Every item takes a column, whether or not it is a key. An item that fails the checks
            // leaves its cell at 0 without shifting the keys after it, and items past column 22
            // are dropped. Example: the fourth item of row 2 fills cell 1 * 22 + 3 = 25.
            for (cJSON *item = items->child; item && index < Columns; item = item->next, ++index) {
                int value = 0, dec = 0;
                // The position and size members are only checked for presence, and each overwrites
                // value; only Dec is kept.
                if (cJSON_IsObject(item) && intMember(item, "PosX", value) && intMember(item, "PosY", value)
                    && intMember(item, "Width", value) && intMember(item, "Height", value)
                    && intMember(item, "Dec", dec))
                    grid[size_t((row - 1) * Columns + index)] = dec;
            }
        }
    }
    cJSON_Delete(root);
    return grid;
}

customLightKeyCells::KeyGrid customLightKeyCells::gridOfModel(const QString &model)
{
    QByteArray text;
    if (!keyboardPage::readLayoutText(model, text))
        return KeyGrid {};
    return gridFromLayoutText(text.constData());
}

customLightKeyCells::Placement customLightKeyCells::place(const std::list<CustomLedKeyItem> &items, const KeyGrid &grid)
{
    // The cell of each key the grid holds once; -1 for a usage held twice.
    QHash<int, int> cellOfKey;
    for (int cell = 0; cell < Cells; ++cell) {
        const int dec = grid[size_t(cell)];
        if (dec == 0)
            continue;
        const auto found = cellOfKey.find(dec);
        if (found == cellOfKey.end())
            cellOfKey.insert(dec, cell);
        else
            found.value() = -1;
    }

    Placement placed {};
    std::vector<std::pair<int, const CustomLedKeyItem *>> moved;
    for (const CustomLedKeyItem &item : items) {
        const bool inGrid = item.indexX >= 0 && item.indexX < Rows && item.indexY >= 0 && item.indexY < Columns;
        const int stored = inGrid ? item.indexX * Columns + item.indexY : -1;
        bool isNumber = false;
        // keyCode is a fixed array that may be full with no terminator, so strnlen keeps the read
        // inside it.
        const int usage = QByteArray(item.keyCode, int(strnlen(item.keyCode, sizeof item.keyCode))).toInt(&isNumber);
        const int target = isNumber && usage != 0 ? cellOfKey.value(usage, -1) : -1;
        // A usage that is missing from the grid, held twice in it, zero or not a number gives -1
        // here, so the item stays at its stored cell. An item stored outside the grid with no
        // usable target is dropped.
        if (target < 0 || target == stored) {
            // Stored positions come from a file: only cells of the grid are placed.
            if (stored >= 0)
                placed[size_t(stored)] = &item;
        } else {
            moved.emplace_back(target, &item);
        }
    }
    // Moved keys are placed only after every stored one, so a key kept at its own cell wins
    // whatever the list order. Example: an item stored at row 1, column 3 (cell 25) whose usage
    // sits only at cell 26 lands on 26, unless another item is stored there.
    for (const auto &[cell, item] : moved)
        if (!placed[size_t(cell)])
            placed[size_t(cell)] = item;
    return placed;
}

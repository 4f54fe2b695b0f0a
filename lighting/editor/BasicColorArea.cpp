/*
 * Builds a block of clickable colour swatches: preset rows made once by setShowMode, then an add
 * row in which each slot holds either a plus button or a user swatch. A click on any swatch goes
 * out as colorItemSelcSignal. A plus button reports its slot through sigAddColor, and the owner
 * answers with addColorItem. A right press on a user swatch opens a floating delete bubble;
 * confirming it removes the swatch, puts the plus button back and emits sigDeleteColor with the
 * slot. setShowMode must run before addColorItem, since the add row exists only after it.
 */
#include "BasicColorArea.h"

#include "ArrowWidget.h"
#include "BasicColorItem.h"
#include "deleteBasicColorItemTool.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
{
    // Margins are zero and spacing is 2 px, so swatches and plus buttons sit in a tight 12 px
    // grid.
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    // The sheet reaches every QPushButton inside the block, so each plus button gets its images
    // for the normal, hover and pressed states.
    setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/addColorDef.png);}"
                                 "QPushButton:hover{border-image:url(:/images/deviceLed/addColorSel.png);}"
                                 "QPushButton:pressed{border-image:url(:/images/deviceLed/addColorSel.png);}"));
}

BasicColorArea::~BasicColorArea()
{
    // The bubble has no parent; it goes with the block.
    delete m_deleteBubble.data();
}

// Each preset swatch keeps slot index -1 and is wired only for clicks, not for right presses, so
// presets can never be deleted.
QHBoxLayout *BasicColorArea::addPresetRow(const QList<QColor> &colors)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const QColor &color : colors) {
        auto *item = new BasicColorItem(color, this);
        connect(item, SIGNAL(itemClickedSignal(QColor)), this, SIGNAL(colorItemSelcSignal(QColor)));
        row->addWidget(item);
        m_presetItems.append(item);
    }
    m_mainLayout->addLayout(row);
    return row;
}

void BasicColorArea::setShowMode(int mode)
{
    // Any mode other than 0 or 1 leaves the block empty.
    if (mode != 0 && mode != 1)
        return;
    // The rows are built once.
    if (m_addRowLayout)
        return;
    m_showMode = mode;

    // Mode 1 gives nine presets in one row and nine add slots; mode 0 gives ten presets in two
    // rows of five and five add slots.
    int slotCount = 0;
    if (mode == 1) {
        addPresetRow({ QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0),
            QColor(0, 255, 255), QColor(0, 0, 255), QColor(128, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255) });
        slotCount = 9;
    } else {
        addPresetRow(
            { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255) });
        addPresetRow(
            { QColor(255, 0, 255), QColor(128, 0, 255), QColor(0, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255) });
        slotCount = 5;
    }

    m_addRowLayout = new QHBoxLayout;
    m_addRowLayout->setContentsMargins(0, 0, 0, 0);
    m_addRowLayout->setSpacing(2);
    // Indexed by slot; slotCount never passes the nine entries here.
    static const char *const addSlots[] = { SLOT(onAddColor01()), SLOT(onAddColor02()), SLOT(onAddColor03()),
        SLOT(onAddColor04()), SLOT(onAddColor05()), SLOT(onAddColor06()), SLOT(onAddColor07()), SLOT(onAddColor08()),
        SLOT(onAddColor09()) };
    for (int slot = 0; slot < slotCount; ++slot) {
        auto *button = new QPushButton(this);
        button->setFixedSize(12, 12);
        button->setFocusPolicy(Qt::NoFocus);
        // Button k is tied to addSlots[k], so its click emits sigAddColor(k).
        connect(button, SIGNAL(clicked()), this, addSlots[slot]);
        m_addRowLayout->addWidget(button);
        m_addButtons.append(button);
    }
    m_mainLayout->addLayout(m_addRowLayout);
}

BasicColorItem *BasicColorArea::customItemOfSlot(int slot) const
{
    // A linear search over the user swatches; returns null when the slot holds none.
    for (BasicColorItem *item : m_customItems)
        if (item->m_slotIndex == slot)
            return item;
    return nullptr;
}

void BasicColorArea::addColorItem(int slot, int r, int g, int b)
{
    // Without an add row there is nowhere to put the swatch, and negative slots are ignored.
    if (!m_addRowLayout || slot < 0)
        return;
    // Channels are clamped and alpha is opaque: (300, -5, 128) becomes (255, 0, 128).
    const QColor color(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255), 255);
    // A slot holds one swatch: a second colour for it replaces the first, so
    // the row keeps one widget per slot.
    if (BasicColorItem *existing = customItemOfSlot(slot)) {
        existing->setColor(color);
        return;
    }

    // A user swatch records its slot and, unlike a preset, answers right presses so it can be
    // deleted.
    auto *item = new BasicColorItem(color, this);
    item->m_slotIndex = slot;
    connect(item, SIGNAL(itemClickedSignal(QColor)), this, SIGNAL(colorItemSelcSignal(QColor)));
    connect(item, SIGNAL(sigBasicColorItemMouseEnter()), this, SLOT(onBasicColorItemMouseEnter()));
    connect(item, SIGNAL(sigBasicColorItemMouseLeave()), this, SLOT(onBasicColorItemMouseLeave()));
    connect(
        item, SIGNAL(sigBasicColorItemMouseRightButtonPress()), this, SLOT(onBasicColorItemMouseRightButtonPress()));
    m_customItems.append(item);

    // A slot past the button list (slot 7 in mode 0, which has five buttons) has no button to
    // hide; the swatch is still added.
    if (slot < m_addButtons.size()) {
        QPushButton *button = m_addButtons.at(slot);
        m_addRowLayout->removeWidget(button);
        button->hide();
    }
    // Removing button k and inserting at k keeps position k for slot k; in mode 1, slot 3 gives a
    // count of 8 and the swatch goes in at 3. A position past the end is clamped, so the swatch is
    // appended.
    m_addRowLayout->insertWidget(qMin(slot, m_addRowLayout->count()), item);
    item->show();
    m_addRowLayout->update();
}

void BasicColorArea::restoreAddButton(int slot)
{
    // Slots without a plus button are ignored.
    if (slot < 0 || slot >= m_addButtons.size())
        return;
    QPushButton *button = m_addButtons.at(slot);
    m_addRowLayout->insertWidget(qMin(slot, m_addRowLayout->count()), button);
    button->show();
}

void BasicColorArea::clearCustomColors()
{
    if (!m_addRowLayout)
        return;
    // Each plus button is restored before its swatch leaves the layout; deleteLater defers
    // destruction until control returns to the event loop.
    for (BasicColorItem *item : qAsConst(m_customItems)) {
        restoreAddButton(item->m_slotIndex);
        m_addRowLayout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    m_customItems.clear();
    // Dropping the pending item and the bubble means a later delete confirmation finds no target
    // and returns.
    m_rightPressedItem = nullptr;
    if (m_deleteBubble)
        m_deleteBubble->hide();
    m_addRowLayout->update();
}

void BasicColorArea::removeCustomColors() { clearCustomColors(); }

// The plus buttons are stored in slot order, so indexOf gives each button's slot.
void BasicColorArea::setAddColorVisible(bool visible)
{
    for (QPushButton *button : qAsConst(m_addButtons)) {
        // A button whose slot holds a swatch stays out of sight.
        const int slot = m_addButtons.indexOf(button);
        button->setVisible(visible && !customItemOfSlot(slot));
    }
}

// The slot functions map 01 to 09 onto the zero-based slots 0 to 8.
void BasicColorArea::onAddColor01() { emit sigAddColor(0); }
void BasicColorArea::onAddColor02() { emit sigAddColor(1); }
void BasicColorArea::onAddColor03() { emit sigAddColor(2); }
void BasicColorArea::onAddColor04() { emit sigAddColor(3); }
void BasicColorArea::onAddColor05() { emit sigAddColor(4); }
void BasicColorArea::onAddColor06() { emit sigAddColor(5); }
void BasicColorArea::onAddColor07() { emit sigAddColor(6); }
void BasicColorArea::onAddColor08() { emit sigAddColor(7); }
void BasicColorArea::onAddColor09() { emit sigAddColor(8); }

void BasicColorArea::onBasicColorItemMouseRightButtonPress()
{
    auto *item = qobject_cast<BasicColorItem *>(sender());
    // Only user swatches of this block open a bubble; presets and foreign senders are ignored.
    if (!item || !m_customItems.contains(item))
        return;
    m_rightPressedItem = item;

    // One bubble at a time: an earlier one goes.
    delete m_deleteBubble.data();
    auto *tool = new deleteBasicColorItemTool(this);
    tool->setWindowOpacity(1.0);
    connect(tool, SIGNAL(sigDeleteBasicColor()), this, SLOT(onDeleteBasicColor()));
    // The bubble has no parent, so it floats at global coordinates above other windows, and the
    // destructor deletes it.
    m_deleteBubble = new ArrowWidget(1, nullptr);
    m_deleteBubble->setFixedSize(60, 60);
    m_deleteBubble->setStartPos(23);
    m_deleteBubble->setCenterWidget(tool);
    // The point (8, 16) inside the swatch, moved 32 left and 76 up, places the 60 x 60 bubble
    // above it. For a global point (500, 300) the bubble sits at (468, 224) and its bottom edge at
    // 284.
    const QPoint at = item->mapToGlobal(QPoint(8, 16));
    m_deleteBubble->move(at.x() - 32, at.y() - 76);
    m_deleteBubble->show();
}

void BasicColorArea::onDeleteBasicColor()
{
    if (m_deleteBubble)
        m_deleteBubble->hide();
    // The pending item is taken and cleared first, so a second confirmation finds nothing.
    BasicColorItem *item = m_rightPressedItem.data();
    m_rightPressedItem = nullptr;
    if (!item || !m_customItems.contains(item))
        return;
    // The slot is read while the swatch still exists, before deleteLater.
    const int slot = item->m_slotIndex;
    m_addRowLayout->removeWidget(item);
    m_customItems.removeAll(item);
    item->hide();
    item->deleteLater();
    restoreAddButton(slot);
    m_addRowLayout->update();
    // The owner drops the stored colour of this slot.
    emit sigDeleteColor(slot);
}

void BasicColorArea::onBasicColorItemMouseEnter() { }

void BasicColorArea::onBasicColorItemMouseLeave() { }

// The empty handlers accept the mouse events, so presses on the block do not go to the parent.
void BasicColorArea::mousePressEvent(QMouseEvent *) { }

void BasicColorArea::mouseReleaseEvent(QMouseEvent *) { }

void BasicColorArea::mouseMoveEvent(QMouseEvent *) { }

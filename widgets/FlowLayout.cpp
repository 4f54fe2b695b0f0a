/*
 * Implements a wrapping layout: doLayout walks the items in order, placing each at its size hint
 * and starting a new row when the next would cross the right edge, and returns the height used.
 * setGeometry runs it to place items and heightForWidth runs it as a dry run, so the layout's
 * height follows its width.
 */
#include "FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop; deleting a QWidgetItem
    // leaves its widget alive.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item) { m_itemList.append(item); }

void FlowLayout::insertItem(int index, QLayoutItem *item) { m_itemList.insert(index, item); }

void FlowLayout::insertWidget(int index, QWidget *widget) { insertItem(index, new QWidgetItem(widget)); }

int FlowLayout::horizontalSpacing() const
{
    // A negative spacing defers to the parent's style or the parent layout's spacing.
    if (m_hSpace >= 0)
        return m_hSpace;
    return smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    if (m_vSpace >= 0)
        return m_vSpace;
    return smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const { return m_itemList.size(); }

QLayoutItem *FlowLayout::itemAt(int index) const
{
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    return m_itemList.at(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    return m_itemList.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return doLayout(QRect(0, 0, width, 0), true); }

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize FlowLayout::sizeHint() const { return minimumSize(); }

int FlowLayout::uniformMargin() const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    if (left == top && left == right && left == bottom)
        return left;
    return -1;
}

QSize FlowLayout::minimumSize() const
{
    QSize size(-1, -1);
    // The largest minimum of any item, so a single item always fits in one row.
    for (const QLayoutItem *item : m_itemList)
        size = size.expandedTo(item->minimumSize());
    const int margin = uniformMargin();
    size += QSize(2 * margin, 2 * margin);
    return size;
}

int FlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const int x0 = rect.x() + left;
    const int rightEdge = rect.right() - right;
    int x = x0;
    int y = rect.y() + top;
    int lineHeight = 0;

    for (QLayoutItem *item : m_itemList) {
        const QWidget *widget = item->widget();
        int spaceX = horizontalSpacing();
        // -1 means there was no parent to ask, so each widget's style gives the push-button
        // spacing; items with no widget, such as spacers, get 0.
        if (spaceX == -1)
            spaceX = widget
                ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal)
                : 0;
        int spaceY = verticalSpacing();
        if (spaceY == -1)
            spaceY = widget
                ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical)
                : 0;

        const QSize hint = item->sizeHint();
        // Wrapping needs a non-empty row, so an item wider than the whole row still gets a row of
        // its own. With width 200, no margins, spacing 10 and 80 by 30 items, the third would
        // start at x 180, wraps to y 40, and 70 is returned.
        if (x + hint.width() > rightEdge && lineHeight > 0) {
            x = x0;
            y = y + lineHeight + spaceY;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = x + hint.width() + spaceX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject *parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        QWidget *pw = static_cast<QWidget *>(parentObject);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    // A parent that is not a widget is taken to be the enclosing layout.
    return static_cast<QLayout *>(parentObject)->spacing();
}

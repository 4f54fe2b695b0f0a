/*
 * Removes items from the front; a layout with one item or none is unchanged.
 */
#include "LayoutTools.h"

#include <QLayout>
#include <QWidget>

void clearLayoutKeepingLast(QLayout *layout)
{
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

/*
 * Builds the three-label operation menu of a macro list item and turns clicks on its labels into
 * signals. The widget filters its own labels: a press tints the pressed label with the theme's
 * selected color, and the release clears that tint, asks for the menu to close, then emits the
 * signal of the chosen operation. Colors and font are read from the data manager's shared theme
 * once, when the widget is built.
 */
#include "macroMenuToolWidget.h"

#include "DDataManager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("macroMenuToolWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    label_Export = new QLabel(tr("Export"), this);
    label_Export->setObjectName(QStringLiteral("label_Export"));
    label_Delete = new QLabel(tr("Delete"), this);
    label_Delete->setObjectName(QStringLiteral("label_Delete"));
    label_ModifyNanme = new QLabel(tr("Modify Name"), this);
    label_ModifyNanme->setObjectName(QStringLiteral("label_ModifyNanme"));
    for (QLabel *label : { label_Export, label_Delete, label_ModifyNanme }) {
        label->setAlignment(Qt::AlignCenter);
        // The widget watches its own labels, so plain labels act as menu entries through
        // eventFilter without being buttons.
        label->installEventFilter(this);
        layout->addWidget(label);
    }

    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // One sheet on the widget styles all three labels, hover color included; the sheet set on a
    // single label at press time overrides only its background.
    setStyleSheet(QStringLiteral("QLabel{color:rgb(%1);font-weight:75;font-size:12pt;font-family:\"%2\";"
                                 "background-color:rgb(%3);}"
                                 "QLabel:hover{background-color:rgb(%4);}")
                      .arg(theme.MacroListItemTextColor, theme.TextFont, theme.MacroCenterBgColor,
                          theme.MacroListItemHoverColor));
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto *label = qobject_cast<QLabel *>(watched)) {
            const ThemeColor theme = DDataManager::instance()->m_themeColor;
            label->setStyleSheet(QStringLiteral("background-color:rgb(%1);").arg(theme.MacroListItemSelectedColor));
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == label_Export || watched == label_Delete || watched == label_ModifyNanme) {
            // Clearing the label's own sheet drops the pressed color, so the widget's normal and
            // hover colors apply again.
            static_cast<QLabel *>(watched)->setStyleSheet(QString());
            // The close request is emitted before the operation signal, so the menu is asked to
            // close first, whatever the operation does.
            emit sigCloseMenuWidow();
            if (watched == label_Export)
                emit sigMacroExport();
            else if (watched == label_Delete)
                emit sigMacroDelete();
            else
                emit sigMacroModifyNanme();
        }
    }
    // Events are always passed on and never consumed here.
    return QWidget::eventFilter(watched, event);
}

/*
 * Holds a single 18 x 18 delete button with no margins. A click is passed on as
 * sigDeleteBasicColor through a signal-to-signal connection, so the owner listens to this widget
 * rather than to the button.
 */
#include "deleteBasicColorItemTool.h"

#include <QHBoxLayout>
#include <QPushButton>

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_deleteButton = new QPushButton(this);
    m_deleteButton->setFixedSize(18, 18);
    m_deleteButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/macro/deleteDef.png);}"
                       "QPushButton:hover{border-image:url(:/images/macro/deleteSel.png);}"
                       "QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}"));
    layout->addWidget(m_deleteButton);
    connect(m_deleteButton, SIGNAL(clicked()), this, SIGNAL(sigDeleteBasicColor()));
}

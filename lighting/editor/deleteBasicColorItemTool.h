#pragma once

#include <QWidget>

class QPushButton;

// The content of the bubble over a user swatch: one delete button.
class deleteBasicColorItemTool : public QWidget
{
    Q_OBJECT
public:
    explicit deleteBasicColorItemTool(QWidget *parent = nullptr);

    QPushButton *m_deleteButton = nullptr;

signals:
    void sigDeleteBasicColor();
};

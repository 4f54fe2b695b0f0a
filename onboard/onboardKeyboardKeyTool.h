#pragma once

#include <QWidget>

namespace Ui {
class onboardKeyboardKeyTool;
}

// Content of the bubble above a key of the on-board view: the key's label,
// the kind of function the current layer gives it and the function itself.
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);
    ~onboardKeyboardKeyTool() override;

    void setKeyShowInfo(
        const QString &model, int keyDec, QString caption, const QString &typeName, const QString &label);
    void setLabelStyleSheet(const QString &styleSheet);
    // The text elided at the right when it is `width` pixels wide or wider.
    static QString elideText(const QFont &font, QString text, int width);

    Ui::onboardKeyboardKeyTool *ui;
};

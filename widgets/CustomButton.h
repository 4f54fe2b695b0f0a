#pragma once

#include <QColor>
#include <QToolButton>

// Icon-and-caption button of the device page's menus. The selected icon is the
// normal one with "Def" before the extension replaced by "Sel".
class CustomButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CustomButton(QWidget *parent = nullptr);

    void setIconAndText(const QString &iconPath, const QString &text);
    void setSelected(bool selected);
    // Theme colours and caption font family; shown at the next paint.
    void setThemeColors(const QColor &selectedBg, const QColor &hoverBg, const QColor &normalBg, const QColor &text,
        const QColor &selectedText, const QString &fontFamily);
    QColor selectedBgColor() const { return m_selectedBgColor; }
    QColor hoverBgColor() const { return m_hoverBgColor; }
    QColor normalBgColor() const { return m_normalBgColor; }

    QString iconPath() const { return m_iconPath; }
    QString text() const { return m_text; }
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    // The icon drawn in the current state.
    QString currentIconPath() const;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_iconPath = QStringLiteral(":/images/device/defaultDef.png");
    QString m_text;
    bool m_selected = false;
    bool m_hovered = false;
    QColor m_selectedBgColor { 25, 25, 25, 255 };
    QColor m_hoverBgColor { 40, 40, 40, 255 };
    QColor m_normalBgColor { 35, 35, 35, 255 };
    QColor m_normalTextColor { 185, 185, 185, 255 };
    QColor m_selectedTextColor { 255, 49, 53, 255 };
    QString m_fontFamily = QStringLiteral("Microsoft YaHei");
};

/*
 * Shows one recorded event as a row: setEventInfo picks the icons, the delay label and the
 * description, and stores the event fields as text. setPairHighlight and setSelectedStyle recolour
 * the row through applyStyle, using theme colours copied once at construction. A press emits the
 * stored fields, so they mean something only after setEventInfo has run. Hovering shows the delete
 * button, and its click emits a request with no arguments; the page finds the row from the sender.
 */
#include "DCatchKeyAndMouseItem.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include "DDataManager.h"

#include <QMouseEvent>

namespace {

// Builds the sheet of an icon-only button: the image is stretched over the whole button, with no
// background or border.
QString iconSheet(const QString &path)
{
    return QStringLiteral("QPushButton{border-image:url(%1);background:transparent;border:none;}").arg(path);
}

} // namespace

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(QString mark, QWidget *parent)
    : QWidget(parent)
    , mark(mark)
    , ui(new Ui::DCatchKeyAndMouseItem)
{
    // setupUi must come first, because it creates every ui member used below.
    ui->setupUi(this);
    setFixedHeight(46);
    ui->label_MarkNum->setText(mark);
    // The delete button is shown only while the pointer is over the row (enterEvent and
    // leaveEvent). The mark label holds the mark but stays hidden.
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();
    ui->pushButton_EventStatus->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/keyUpDef.png")));
    ui->pushButton_Delete->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/macro/deleteDef.png);background:transparent;border:none;}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/deleteSel.png);}"));

    // The colours are copied here once, so a row keeps the theme it was built under.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_borderColor = theme.MacroBorderColor;
    m_centerBgColor = theme.MacroCenterBgColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_textColor = theme.MacroListItemTextColor;
    m_checkedColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // This is the unselected look: the first frame gets the centre background, and the second
    // frame gets black at alpha 1 of 255, which is almost transparent.
    applyStyle(QStringLiteral("rgb(%1)").arg(m_centerBgColor), QStringLiteral("rgba(0,0,0,1)"), m_textColor);
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem() { delete ui; }

void DCatchKeyAndMouseItem::setEventInfo(int delay, QString type, int keyCode, QString codeName, QString operateExplain)
{
    // Any type other than "key" or "mouse" gets the time icon.
    if (type == QLatin1String("key"))
        ui->pushButton_EventSelect->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/keyboardSel.png")));
    else if (type == QLatin1String("mouse"))
        ui->pushButton_EventSelect->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/mouseSel.png")));
    else
        ui->pushButton_EventSelect->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/timeSel.png")));

    // The status icon changes only for key and mouse events whose explain is exactly "down" or
    // "up". Any other event keeps its current icon, which is the up icon set by the constructor.
    const bool known = type == QLatin1String("key") || type == QLatin1String("mouse");
    if (known && operateExplain == QLatin1String("down"))
        ui->pushButton_EventStatus->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/keyDownSel.png")));
    else if (known && operateExplain == QLatin1String("up"))
        ui->pushButton_EventStatus->setStyleSheet(iconSheet(QStringLiteral(":/images/macro/keyUpDef.png")));

    ui->label_DelayTime->setText(QString::number(delay) + QStringLiteral(" MS"));

    // This branch uses contains, so any type containing "mouse" takes it. The first of Left,
    // Center or Right found in the code name picks the translated text, and a name with none of
    // them shows an empty description.
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            ui->label_CatchEventExplain->setText(tr("Left Click"));
        else if (codeName.contains(QLatin1String("Center")))
            ui->label_CatchEventExplain->setText(tr("Center Click"));
        else if (codeName.contains(QLatin1String("Right")))
            ui->label_CatchEventExplain->setText(tr("Right Click"));
        else
            ui->label_CatchEventExplain->setText(QString());
    } else {
        ui->label_CatchEventExplain->setText(codeName);
    }

    // The fields keep text forms of the numbers because they travel as strings in the click
    // signal, and the page compares and rewrites them as strings.
    this->delay = QString::number(delay);
    this->type = type;
    this->keyCode = QString::number(keyCode);
    this->codeName = codeName;
    this->operateExplain = operateExplain;
}

void DCatchKeyAndMouseItem::setDelayTime(int delay)
{
    // Only the stored delay and its label change; the icons and the description stay as they were.
    this->delay = QString::number(delay);
    ui->label_DelayTime->setText(this->delay + QStringLiteral(" MS"));
}

// When on, both frames take the selected colour and the text keeps its normal colour.
// setSelectedStyle differs only in using the checked text colour when on; the two off states are
// identical.
void DCatchKeyAndMouseItem::setPairHighlight(bool on)
{
    if (on)
        applyStyle(QStringLiteral("rgb(%1)").arg(m_selectedColor), QStringLiteral("rgb(%1)").arg(m_selectedColor),
            m_textColor);
    else
        applyStyle(QStringLiteral("rgb(%1)").arg(m_centerBgColor), QStringLiteral("rgb(%1)").arg(m_centerBgColor),
            m_textColor);
}

void DCatchKeyAndMouseItem::setSelectedStyle(bool on)
{
    if (on)
        applyStyle(QStringLiteral("rgb(%1)").arg(m_selectedColor), QStringLiteral("rgb(%1)").arg(m_selectedColor),
            m_checkedColor);
    else
        applyStyle(QStringLiteral("rgb(%1)").arg(m_centerBgColor), QStringLiteral("rgb(%1)").arg(m_centerBgColor),
            m_textColor);
}

void DCatchKeyAndMouseItem::applyStyle(const QString &frameBg, const QString &frame2Bg, const QString &textColor)
{
    // Only the backgrounds vary. The bottom border of frame and the right border of frame_2 always
    // use the theme border colour.
    ui->frame->setStyleSheet(QStringLiteral("#frame{background-color:%1;border:none;border-bottom:1px solid rgb(%2);}")
                                 .arg(frameBg, m_borderColor));
    ui->frame_2->setStyleSheet(
        QStringLiteral("#frame_2{background-color:%1;border:none;border-right:1px solid rgb(%2);}")
            .arg(frame2Bg, m_borderColor));
    // One label sheet is shared by the delay and description labels, so both always have the same
    // colour and font.
    const QString label = QStringLiteral("QLabel{color:rgb(%1);font-weight:75;font-size:10pt;font-family:\"%2\";}")
                              .arg(textColor, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(label);
    ui->label_CatchEventExplain->setStyleSheet(label);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked() { emit sigDeleteKeyAndMouseEvent(); }

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *event)
{
    // The press is accepted so that it does not travel on to the parent widgets.
    event->accept();
    // The click carries the stored strings, not the shown label text; for a mouse row the code
    // name differs from the shown "Left Click".
    emit sigKeyOrMouseEventClick(delay, type, keyCode, codeName, operateExplain);
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    // The base handler still runs after the delete button is shown.
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

// Device pictures: one keyboard drawing per model (read from disk by the home
// page cards and the device page), the receiver, the mouse, and the built-in
// default card picture.
#include "Picture.h"
#include "Style.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// One key's legend: its label and its place on the picture's canvas.
struct Legend
{
    QRectF rect;
    QString text;
};

// Text colour of the program's default theme, which the dark keycaps suit.
QColor legendColor() { return QColor(205, 205, 205); }

// Legends of a model from its key-layout file, whose key positions are in
// pixels of the picture size the device-model list gives the model; they are
// scaled back to the canvas the keyboard is drawn on.
QVector<Legend> legendsOf(const QString &model, const QSize &canvas)
{
    QVector<Legend> legends;
    const QString dir = QStringLiteral(TAVRIN_CONFIG_DIR);
    QFile list(dir + QStringLiteral("/hidList.xml"));
    if (!list.open(QIODevice::ReadOnly))
        return legends;
    QSizeF shown;
    QXmlStreamReader xml(&list);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("item"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value(QLatin1String("hidName")) == model)
            shown = QSizeF(a.value(QLatin1String("SizeWidth")).toDouble(), a.value(QLatin1String("SizeHeight")).toDouble());
    }
    QFile layout(dir + QStringLiteral("/KeyInfo_%1.config").arg(model));
    if (shown.isEmpty() || !layout.open(QIODevice::ReadOnly))
        return legends;
    const QJsonObject doc = QJsonDocument::fromJson(layout.readAll()).object();
    const qreal sx = canvas.width() / shown.width();
    const qreal sy = canvas.height() / shown.height();
    for (int row = 1; row <= 6; ++row) {
        for (const QJsonValue &v : doc.value(QStringLiteral("EveryKeyInfo_Row%1").arg(row, 2, 10, QLatin1Char('0'))).toArray()) {
            const QJsonObject key = v.toObject();
            const qreal w = key.value(QStringLiteral("Width")).toDouble();
            const qreal h = key.value(QStringLiteral("Height")).toDouble();
            if (w <= 0 || h <= 0)
                continue;
            legends.append({ QRectF(key.value(QStringLiteral("PosX")).toDouble() * sx,
                                 key.value(QStringLiteral("PosY")).toDouble() * sy, w * sx, h * sy),
                key.value(QStringLiteral("Character")).toString() });
        }
    }
    return legends;
}

// Draws text centred in r, as large as pixelSize allows and no smaller than
// minSize; what still does not fit is elided.
void drawFittedText(QPainter &p, const QRectF &r, const QString &text, qreal pixelSize, qreal minSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    qreal size = pixelSize;
    for (;;) {
        font.setPixelSize(qMax(1, int(size)));
        if (QFontMetricsF(font).horizontalAdvance(text) <= r.width() || size <= minSize)
            break;
        size -= 0.5;
    }
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, r.width()));
}

// A legend on the top face of its cap: a pair such as "1!" or ";:" shows the
// shifted sign above the plain one, as printed on keycaps; any other label
// stands on one line.
void drawLegend(QPainter &p, const QRectF &face, const QString &text, qreal unit)
{
    p.setPen(legendColor());
    const qreal size = unit * 0.26;
    const qreal pad = unit * 0.06;
    const QRectF box = face.adjusted(pad, 0, -pad, 0);
    if (text.size() == 2 && !text.at(1).isLetterOrNumber()) {
        const qreal half = box.height() / 2;
        drawFittedText(p, QRectF(box.left(), box.top(), box.width(), half), text.mid(1), size, size * 0.6);
        drawFittedText(p, QRectF(box.left(), box.top() + half, box.width(), half), text.left(1), size, size * 0.6);
        return;
    }
    // A long name ("Right Alt", "Num Lock") goes on two lines rather than
    // shrinking below legibility.
    const int space = text.indexOf(QLatin1Char(' '));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(size * 0.8));
    if (space > 0 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        const qreal half = box.height() / 2;
        drawFittedText(p, QRectF(box.left(), box.top(), box.width(), half), text.left(space), size, size * 0.6);
        drawFittedText(p, QRectF(box.left(), box.top() + half, box.width(), half), text.mid(space + 1), size, size * 0.6);
        return;
    }
    drawFittedText(p, box, text, size, size * 0.6);
}

enum class Form {
    Full, // main block, navigation cluster and number pad
    Tenkeyless, // main block and navigation cluster
    Compact75, // function row, main block and a right column, arrows tucked in
    Compact75Wide, // the same with a gapless function row ending in three keys
    Compact65, // no function row, main block and a right column
};

struct Key
{
    qreal x, y, w, h; // in key units
};

// Key rows of the main block, in key units (one unit is a letter key).
QVector<Key> mainBlock(qreal top, bool rightColumn)
{
    QVector<Key> keys;
    auto row = [&keys](qreal y, const QVector<qreal> &widths) {
        qreal x = 0;
        for (qreal w : widths) {
            keys.append({ x, y, w, 1 });
            x += w;
        }
    };
    const qreal y = top;
    row(y, { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2 });
    row(y + 1, { 1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5 });
    row(y + 2, { 1.75, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.25 });
    if (rightColumn) {
        row(y + 3, { 2.25, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.75 });
        keys.append({ 14, y + 3, 1, 1 }); // up arrow
        row(y + 4, { 1.25, 1.25, 1.25, 6.25, 1, 1, 1 });
        for (int i = 0; i < 3; ++i)
            keys.append({ 13 + qreal(i), y + 4, 1, 1 }); // arrows
        for (int i = 0; i < 4; ++i)
            keys.append({ 15, y + i, 1, 1 }); // right column
    } else {
        row(y + 3, { 2.25, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.75 });
        row(y + 4, { 1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25 });
    }
    return keys;
}

void functionRow(QVector<Key> &keys, qreal gap)
{
    keys.append({ 0, 0, 1, 1 });
    qreal x = 1 + gap;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < 4; ++i)
            keys.append({ x + i, 0, 1, 1 });
        x += 4 + gap;
    }
}

QVector<Key> layoutFor(Form form, qreal *unitsWide, qreal *unitsHigh)
{
    QVector<Key> keys;
    switch (form) {
    case Form::Full:
    case Form::Tenkeyless: {
        functionRow(keys, 0.5);
        keys += mainBlock(1.25, false);
        const qreal nx = 15.25;
        for (int i = 0; i < 3; ++i) {
            keys.append({ nx + i, 0, 1, 1 });
            keys.append({ nx + i, 1.25, 1, 1 });
            keys.append({ nx + i, 2.25, 1, 1 });
            keys.append({ nx + i, 5.25, 1, 1 });
        }
        keys.append({ nx + 1, 4.25, 1, 1 });
        *unitsWide = 18.25;
        if (form == Form::Full) {
            const qreal px = 18.5;
            for (int r = 0; r < 5; ++r) {
                for (int c = 0; c < 3; ++c) {
                    if (r == 4 && c < 2)
                        continue;
                    keys.append({ px + c, 1.25 + r, 1, 1 });
                }
            }
            keys.append({ px, 5.25, 2, 1 });
            keys.append({ px + 3, 1.25, 1, 1 });
            keys.append({ px + 3, 2.25, 1, 2 });
            keys.append({ px + 3, 4.25, 1, 2 });
            *unitsWide = 22.5;
        }
        *unitsHigh = 6.25;
        break;
    }
    case Form::Compact75:
        functionRow(keys, 0.25);
        keys.append({ 15, 0, 1, 1 });
        keys += mainBlock(1.25, true);
        *unitsWide = 16;
        *unitsHigh = 6.25;
        break;
    case Form::Compact75Wide:
        functionRow(keys, 0);
        for (int i = 0; i < 3; ++i)
            keys.append({ 13 + qreal(i), 0, 1, 1 });
        keys += mainBlock(1.25, true);
        *unitsWide = 16;
        *unitsHigh = 6.25;
        break;
    case Form::Compact65:
        keys += mainBlock(0, true);
        *unitsWide = 16;
        *unitsHigh = 5;
        break;
    }
    return keys;
}

// A keyboard seen from above: a dark case with an RGB light strip and flat
// keycaps, fitted and centred in the canvas.
void drawKeyboard(QPainter &p, const QSize &s, Form form, const QColor &accent, const QVector<Legend> &legends = {})
{
    qreal uw = 0, uh = 0;
    const QVector<Key> keys = layoutFor(form, &uw, &uh);
    const qreal border = 0.45; // case rim in key units
    const qreal totalW = uw + 2 * border;
    const qreal totalH = uh + 2 * border;
    const qreal unit = qMin((s.width() - 8) / totalW, (s.height() - 8) / totalH);
    const QRectF caseRect(
        (s.width() - totalW * unit) / 2, (s.height() - totalH * unit) / 2, totalW * unit, totalH * unit);

    // Glow under the case.
    QPainterPath glowPath;
    glowPath.addRoundedRect(caseRect.adjusted(-2, -2, 2, 2), unit * 0.4, unit * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Style::rgbGradient(caseRect.left(), caseRect.right(), 0, 200));
    p.drawPath(glowPath);

    Style::fillRounded(p, caseRect, unit * 0.35, QColor(30, 30, 34));
    Style::fillRounded(
        p, caseRect.adjusted(unit * 0.12, unit * 0.12, -unit * 0.12, -unit * 0.12), unit * 0.28, QColor(20, 20, 23));

    const QPointF origin(caseRect.left() + border * unit, caseRect.top() + border * unit);
    const qreal gap = unit * 0.08;
    for (int i = 0; i < keys.size(); ++i) {
        const Key &k = keys[i];
        const QRectF cap(
            origin.x() + k.x * unit + gap, origin.y() + k.y * unit + gap, k.w * unit - 2 * gap, k.h * unit - 2 * gap);
        Style::fillRounded(p, cap, unit * 0.12, Style::keycap());
        const QRectF top = cap.adjusted(unit * 0.1, unit * 0.06, -unit * 0.1, -unit * 0.16);
        Style::fillRounded(p, top, unit * 0.09, Style::keycapTop());
        if (!legends.isEmpty())
            continue;
        // Without legends, a lit dot coloured along the rainbow.
        QColor legend = QColor::fromHsvF(
            qBound(0.0, (cap.center().x() - caseRect.left()) / caseRect.width(), 1.0) * 0.85, 0.75, 1.0);
        legend.setAlpha(170);
        p.setBrush(legend);
        p.drawEllipse(QPointF(top.left() + unit * 0.16, top.top() + unit * 0.16), unit * 0.05, unit * 0.05);
    }
    // Each legend goes on the top face of the cap that holds its centre.
    for (const Legend &legend : legends) {
        for (const Key &k : keys) {
            const QRectF cell(origin.x() + k.x * unit, origin.y() + k.y * unit, k.w * unit, k.h * unit);
            if (!cell.contains(legend.rect.center()))
                continue;
            const QRectF cap = cell.adjusted(gap, gap, -gap, -gap);
            drawLegend(p, cap.adjusted(unit * 0.1, unit * 0.06, -unit * 0.1, -unit * 0.16), legend.text, unit);
            break;
        }
    }
    // Accent badge on the case.
    Style::fillRounded(p, QRectF(caseRect.right() - unit * 1.6, caseRect.top() + unit * 0.14, unit * 1.1, unit * 0.12),
        unit * 0.06, accent);
}

// A small USB receiver fitted into r.
void drawDongle(QPainter &p, const QRectF &r)
{
    const qreal h = qMin(r.height() * 0.8, r.width() / 2.4);
    const qreal w = h * 2.4;
    const QRectF body(r.center().x() - w / 2 + w * 0.38, r.center().y() - h / 2, w * 0.62, h);
    const QRectF plug(body.left() - w * 0.38, body.top() + h * 0.16, w * 0.40, h * 0.68);
    Style::fillRounded(p, plug, h * 0.06, QColor(170, 170, 176));
    Style::fillRounded(p, plug.adjusted(h * 0.1, h * 0.14, -h * 0.06, -h * 0.36), h * 0.03, QColor(60, 60, 66));
    Style::fillRounded(p, body.adjusted(-1, -1, 1, 1), h * 0.22, QColor(90, 90, 98));
    Style::fillRounded(p, body, h * 0.22, QColor(34, 34, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(Style::rgbGradient(body.left(), body.right(), 0));
    p.drawRoundedRect(
        QRectF(body.left() + h * 0.2, body.bottom() - h * 0.2, body.width() - h * 0.4, h * 0.07), h * 0.03, h * 0.03);
    Style::drawEmblem(
        p, QRectF(body.center().x() - h * 0.22, body.top() + h * 0.18, h * 0.44, h * 0.44), Style::accent());
}

// A mouse seen from above, nose up.
void drawMouse(QPainter &p, const QSize &s)
{
    const qreal w = s.width() * 0.8;
    const qreal h = qMin(s.height() * 0.92, w * 1.75);
    const QRectF r((s.width() - w) / 2, (s.height() - h) / 2, w, h);
    QPainterPath shell;
    shell.moveTo(r.center().x(), r.top());
    shell.cubicTo(
        r.right(), r.top(), r.right() + w * 0.04, r.top() + h * 0.45, r.right() - w * 0.03, r.top() + h * 0.72);
    shell.cubicTo(
        r.right() - w * 0.08, r.bottom(), r.left() + w * 0.08, r.bottom(), r.left() + w * 0.03, r.top() + h * 0.72);
    shell.cubicTo(r.left() - w * 0.04, r.top() + h * 0.45, r.left(), r.top(), r.center().x(), r.top());
    p.setPen(Qt::NoPen);
    p.setBrush(Style::rgbGradient(r.left(), r.right(), 0, 190));
    p.drawPath(shell.translated(0, 2));
    p.fillPath(shell, QColor(30, 30, 34));
    QPainterPath inner = shell;
    inner.translate(0, 0);
    p.setPen(Style::glyphPen(QColor(60, 60, 68), w * 0.02));
    p.drawLine(QPointF(r.center().x(), r.top() + h * 0.02), QPointF(r.center().x(), r.top() + h * 0.38));
    p.drawLine(QPointF(r.left() + w * 0.1, r.top() + h * 0.40), QPointF(r.right() - w * 0.1, r.top() + h * 0.40));
    // Wheel and logo.
    Style::fillRounded(
        p, QRectF(r.center().x() - w * 0.06, r.top() + h * 0.10, w * 0.12, h * 0.16), w * 0.06, Style::keycapTop());
    p.setPen(Qt::NoPen);
    p.setBrush(Style::accent());
    p.drawRoundedRect(QRectF(r.center().x() - w * 0.025, r.top() + h * 0.13, w * 0.05, h * 0.10), w * 0.02, w * 0.02);
    Style::drawEmblem(p, QRectF(r.center().x() - w * 0.15, r.top() + h * 0.62, w * 0.3, w * 0.3), Style::accent());
}

} // namespace

void addDevicePictures(PictureList &list)
{
    // A card shows its picture in a frame of about 408 x 129 (80 x 129 for a
    // mouse); pictures are drawn at twice that size.
    const QSize keyboardSize(816, 258);
    // Forms follow the key counts of the device-model list.
    const struct
    {
        const char *model;
        Form form;
    } keyboards[] = {
        { "KBD101RGB", Form::Compact75Wide }, // 84 keys
        { "KBD100RGB", Form::Compact65 }, // 68 keys
        { "KBD155BTRGB", Form::Compact75 }, // 82 keys
        { "KBD157BTRGB", Form::Compact75Wide }, // 84 keys
        { "KBD156BTRGB", Form::Compact75 }, // 82 keys
        { "KBD104BTRGB", Form::Compact75 }, // 82 keys
        { "KBD082BTRGB", Form::Compact75 }, // 82 keys
    };
    for (const auto &k : keyboards) {
        const Form form = k.form;
        const QString model = QLatin1String(k.model);
        list.append({ Picture::OnDisk, QStringLiteral("images/hidImages/Keyboard_%1.png").arg(model), keyboardSize,
            [form, model](QPainter &p, const QSize &s) {
                drawKeyboard(p, s, form, Style::accent(), legendsOf(model, s));
            } });
    }
    // The receiver's entry stands for its full-size wireless keyboard.
    list.append({ Picture::OnDisk, QStringLiteral("images/hidImages/Keyboard_Dongle.png"), keyboardSize,
        [](QPainter &p, const QSize &s) {
            drawKeyboard(p, QSize(int(s.width() * 0.84), s.height()), Form::Full, Style::accent(),
                legendsOf(QStringLiteral("Dongle"), s));
            drawDongle(p, QRectF(s.width() * 0.84, s.height() * 0.62, s.width() * 0.15, s.height() * 0.3));
        } });
    list.append(
        { Picture::OnDisk, QStringLiteral("images/hidImages/Keyboard_MSD001.png"), QSize(160, 258), drawMouse });

    list.append({ Picture::Builtin, QStringLiteral("images/deviceLogo/Keyboard_Gameing.png"), keyboardSize,
        [](QPainter &p, const QSize &s) { drawKeyboard(p, s, Form::Tenkeyless, Style::accent()); } });
}

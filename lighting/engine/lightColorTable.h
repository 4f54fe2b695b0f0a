#pragma once

#include <QColor>
#include <QVector>

// The fixed table of full-colour effect colours that every light engine reads
// at its own index ranges. Built once on first use, read-only afterwards.
class lightColorTable
{
public:
    enum { Size = 4648 };

    // Entry i (0 to 4647); an index outside the table gives opaque black.
    static QColor at(int index);
    static const QVector<QColor> &entries();

private:
    lightColorTable() = default;
};

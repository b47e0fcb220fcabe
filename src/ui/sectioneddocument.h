// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SECTIONEDDOCUMENT_H
#define SECTIONEDDOCUMENT_H

#include <QHash>
#include <QString>
#include <QVector>

#include <utility>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

// One section of a sectioned document: its rich text begins with an <h3>
// heading that carries the anchor id.
struct DocumentSection
{
    QString id;
    QString html;
};

// A rich-text document made of sections that keeps what it shows and, when
// shown new sections, lays out anew only those that changed, appeared or
// went: laying out text is what a live update costs, and a keystroke
// changes one or two sections of a long working. The result is the document
// that the whole text would give.
class SectionedDocument
{
public:
    explicit SectionedDocument(QTextDocument *document);

    // Sections keep their order; an id that comes back comes back in its
    // place.
    void show(const QVector<DocumentSection> &sections);
    // Where each section shown lies in the laid-out document, by id: from
    // the top of its heading to the top of the next section's, or to the
    // document's end.
    QHash<QString, std::pair<qreal, qreal>> extents() const;

private:
    void showWhole(const QVector<DocumentSection> &sections);
    void remove(int index);
    void insert(int index, const DocumentSection &section);
    void replace(int from, int to, const QString &html);
    int start(int index) const;
    int end(int index) const;

    QTextDocument *document;
    QVector<DocumentSection> shown;
};

#endif // SECTIONEDDOCUMENT_H

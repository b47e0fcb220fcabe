// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef SECTIONEDDOCUMENT_H
#define SECTIONEDDOCUMENT_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

// One section of a sectioned document: its rich text begins with a block
// whose first text carries the anchor id, an <h3><a name="id"></a>… heading
// or a <p><a name="id"></a>… paragraph; the anchor shows nothing.
struct DocumentSection
{
    QString id;
    QString html;
};

// A rich-text document made of sections that keeps what it shows and, when
// shown new sections, lays out anew only those that changed, appeared or
// went: reading and laying out text is what a live update costs, and a
// keystroke changes a few paragraphs of a long working. The result is the
// document that the whole text would give.
class SectionedDocument
{
public:
    explicit SectionedDocument(QTextDocument *document);

    // Sections keep their order; an id that comes back comes back in its
    // place.
    void show(const QVector<DocumentSection> &sections);
    // A step of a working as sections: its heading, which carries the
    // step's anchor id, then a section for each paragraph or expansion,
    // anchored "id.1", "id.2" …; a table joins the paragraph before it.
    static QVector<DocumentSection> split(const QString &id, const QString &heading,
                                          const QStringList &blocks);
    // Where the section shown with that id lies in the laid-out document:
    // from the top of its first block to the top of the next section's, or
    // to the document's end; nothing when no such section is shown.
    std::optional<std::pair<qreal, qreal>> extent(const QString &id) const;
    // The id of the section shown at that height of the document.
    QString sectionAt(qreal y) const;

private:
    void showWhole(const QVector<DocumentSection> &sections);
    void remove(int index);
    void insert(int index, const DocumentSection &section);
    int replace(int from, int to, const QString &html);
    void shift(int after, int by);
    QVector<int> findStarts(int from, int count) const;
    qreal top(int index) const;
    int end(int index) const;

    QTextDocument *document;
    QVector<DocumentSection> shown;
    // Where each section shown begins, kept through every edit: finding a
    // section by its anchor means reading the document's blocks.
    QVector<int> starts;
};

#endif // SECTIONEDDOCUMENT_H

// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "sectioneddocument.h"
#include "workingtext.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QtTest>

class tst_sectioneddocument : public QObject
{
    Q_OBJECT

private slots:
    void everyUpdateGivesTheWholeText();
    void onlyTheChangedSectionIsLaidOutAnew();
    void paragraphAnchorsShowNothing();
};

namespace {

// An anchor's name shows nothing; set aside, formats compare as a reader
// sees them.
QTextCharFormat withoutNames(QTextCharFormat format)
{
    format.clearProperty(QTextFormat::AnchorName);
    if (format.anchorHref().isEmpty())
        format.clearProperty(QTextFormat::IsAnchor);
    return format;
}

// What a reader sees of a document: each block with its format, its place
// in a table, and its text in runs of one character format (anchors' names
// left out, if asked).
QString layout(const QTextDocument *document, bool names = true)
{
    QString text;
    QDebug out(&text);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Which object a table is, is the document's own bookkeeping: the
        // place in the table says what a reader sees.
        QMap<int, QVariant> charFormat = block.charFormat().properties();
        charFormat.remove(QTextFormat::ObjectIndex);
        out << block.blockFormat().properties() << charFormat;
        const QTextCursor cursor(block);
        if (const QTextTable *table = cursor.currentTable())
            out << "cell" << table->cellAt(cursor).row() << table->cellAt(cursor).column();
        QString run;
        QTextCharFormat format;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat next =
                    names ? it.fragment().charFormat() : withoutNames(it.fragment().charFormat());
            if (next != format && !run.isEmpty()) {
                out << run << format.properties();
                run.clear();
            }
            format = next;
            run += it.fragment().text();
        }
        out << run << format.properties() << "\n";
    }
    return text;
}

// A step's working: paragraphs, tables and expansions, some folded behind a
// link.
WorkingText randomWorking(QRandomGenerator &draw)
{
    WorkingText working;
    const int blocks = 1 + int(draw.bounded(3));
    for (int i = 0; i < blocks; ++i) {
        const QString number = QString::number(draw.bounded(100));
        switch (draw.bounded(3)) {
        case 0:
            working.paragraph({ QStringLiteral("u = 2^{30} mod 5929 = ") + number,
                                QStringLiteral("L(u) = (u − 1) / n") });
            break;
        case 1:
            working.table({ QStringLiteral("a"), QStringLiteral("b") },
                          { { number, QStringLiteral("−1") }, { QStringLiteral("7"), number } });
            break;
        default: {
            QStringList steps;
            for (int step = int(draw.bounded(4)); step >= 0; --step)
                steps << QStringLiteral("x² = ") + number;
            working.expansion(QStringLiteral("2^{") + number + QStringLiteral("} mod 5929"),
                              QStringLiteral("квадрат и умножение"), steps);
        }
        }
    }
    return working;
}

QString heading(const QString &id)
{
    return QStringLiteral("<h3><a name=\"%1\"></a>%1</h3>").arg(id);
}

QList<int> folds(QRandomGenerator &draw)
{
    return draw.bounded(2) ? QList<int> { 1 } : QList<int> {};
}

// A step as one section: its heading, then its working.
DocumentSection section(const QString &id, QRandomGenerator &draw)
{
    return { id, heading(id) + randomWorking(draw).richText(id, 2, folds(draw)) };
}

// A step as the working window sets it: its heading, then a section for
// each paragraph or expansion.
QVector<DocumentSection> paragraphs(const QString &id, QRandomGenerator &draw)
{
    return SectionedDocument::split(id, heading(id),
                                    randomWorking(draw).richTextBlocks(id, 2, folds(draw)));
}

} // namespace

// Sections change, appear and go, in any order of the exercise: whatever
// came before, the document is the one the whole text gives.
void tst_sectioneddocument::everyUpdateGivesTheWholeText()
{
    const QStringList ids = { QStringLiteral("pair"),       QStringLiteral("key"),
                              QStringLiteral("k"),          QStringLiteral("cipher"),
                              QStringLiteral("decryption"), QStringLiteral("first"),
                              QStringLiteral("second") };
    QRandomGenerator draw(16);
    QTextBrowser updated;
    QTextBrowser whole;
    SectionedDocument sections(updated.document());
    // Each step shown whole, paragraph by paragraph, or not at all; the
    // first one stays, as the pair's step does while the key changes.
    QHash<QString, QVector<DocumentSection>> steps;
    const auto drawStep = [&steps, &draw](const QString &id) {
        switch (draw.bounded(4)) {
        case 0:
            steps.remove(id);
            break;
        case 1:
            steps[id] = { section(id, draw) };
            break;
        default:
            steps[id] = paragraphs(id, draw);
        }
    };
    steps[ids.first()] = { section(ids.first(), draw) };
    for (int round = 0; round < 1500; ++round) {
        // Mostly a step or two change, as after a keystroke; now and then
        // the first one too, and so everything.
        if (round % 50 == 49)
            steps[ids.first()] = { section(ids.first(), draw) };
        for (int change = 1 + int(draw.bounded(2)); change > 0; --change)
            drawStep(ids.at(1 + int(draw.bounded(ids.size() - 1))));
        QVector<DocumentSection> next;
        for (const QString &id : ids)
            next += steps.value(id);
        sections.show(next);
        QString html;
        for (const DocumentSection &s : next)
            html += s.html;
        whole.setHtml(html);
        const QStringList got = layout(updated.document()).split(QLatin1Char('\n'));
        const QStringList wanted = layout(whole.document()).split(QLatin1Char('\n'));
        for (int line = 0; line < std::max(got.size(), wanted.size()); ++line)
            QCOMPARE(got.value(line), wanted.value(line));
        QCOMPARE(updated.toPlainText(), whole.toPlainText());
    }
}

// A keystroke that changes one section edits that section alone: the
// sections before it keep their blocks, laid out as they were.
void tst_sectioneddocument::onlyTheChangedSectionIsLaidOutAnew()
{
    QRandomGenerator draw(17);
    QTextBrowser updated;
    SectionedDocument sections(updated.document());
    QVector<DocumentSection> shown = { section(QStringLiteral("pair"), draw),
                                       section(QStringLiteral("key"), draw),
                                       section(QStringLiteral("cipher"), draw),
                                       section(QStringLiteral("first"), draw) };
    sections.show(shown);
    const int cipherStart = updated.document()->find(QStringLiteral("cipher")).block().position();
    QVERIFY(cipherStart > 0);
    QList<int> changedFrom;
    connect(updated.document(), &QTextDocument::contentsChange, this,
            [&changedFrom](int from, int, int) { changedFrom << from; });
    shown[2] = section(QStringLiteral("cipher"), draw);
    shown[2].html += QStringLiteral("<p>P(M) = 167</p>");
    sections.show(shown);
    QVERIFY(!changedFrom.isEmpty());
    // The heading's format lives in the block break before it.
    for (int from : changedFrom)
        QVERIFY2(from >= cipherStart - 1,
                 qPrintable(QStringLiteral("changed from %1, the section starts at %2")
                                    .arg(from)
                                    .arg(cipherStart)));
    QVERIFY(updated.toPlainText().contains(QStringLiteral("P(M) = 167")));
}

// A step set as a section for each paragraph reads as the step set whole:
// the anchors that find the paragraphs are names, not text.
void tst_sectioneddocument::paragraphAnchorsShowNothing()
{
    QRandomGenerator draw(18);
    for (int round = 0; round < 300; ++round) {
        const WorkingText working = randomWorking(draw);
        const QList<int> open = folds(draw);
        QTextDocument whole;
        whole.setHtml(heading(QStringLiteral("key"))
                      + working.richText(QStringLiteral("key"), 2, open));
        QString html;
        for (const DocumentSection &section :
             SectionedDocument::split(QStringLiteral("key"), heading(QStringLiteral("key")),
                                      working.richTextBlocks(QStringLiteral("key"), 2, open)))
            html += section.html;
        QTextDocument split;
        split.setHtml(html);
        QCOMPARE(layout(&split, false), layout(&whole, false));
        QCOMPARE(split.toPlainText(), whole.toPlainText());
        // Laid out at one width, every line falls in the same place.
        for (QTextDocument *document : { &split, &whole })
            document->setTextWidth(180);
        QCOMPARE(split.size(), whole.size());
        for (QTextBlock a = split.begin(), b = whole.begin(); a.isValid();
             a = a.next(), b = b.next()) {
            QCOMPARE(split.documentLayout()->blockBoundingRect(a),
                     whole.documentLayout()->blockBoundingRect(b));
            QCOMPARE(a.layout()->lineCount(), b.layout()->lineCount());
        }
    }
}

QTEST_MAIN(tst_sectioneddocument)
#include "tst_sectioneddocument.moc"

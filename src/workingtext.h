#ifndef WORKINGTEXT_H
#define WORKINGTEXT_H

#include <QString>
#include <QStringList>
#include <QVector>

// The working behind a result, laid out once as paragraphs of lines and
// tables of rows, and set from there as rich text for a tooltip or as plain
// text for a screen reader. A power is written base^{exponent} in a line or
// a cell: raised in rich text, base^exponent in plain text.
class WorkingText
{
public:
    // A paragraph; its lines are kept whole, as a student reads each as one
    // equation.
    WorkingText &paragraph(const QStringList &lines);
    WorkingText &table(const QStringList &headings, const QVector<QStringList> &rows);

    bool isEmpty() const { return blocks.isEmpty(); }
    QString richText() const;
    QString plainText() const;

private:
    struct Block
    {
        QStringList lines;
        QStringList headings;
        QVector<QStringList> rows;
    };

    QVector<Block> blocks;
};

#endif // WORKINGTEXT_H

// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classvariants.h"

#include "variantcode.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {

// The task sheets', the answer key's and the quiz's words, in the
// program's language; the table's header stays as it is, for the
// spreadsheets and scripts that read it.
QString tr(const char *text)
{
    return QCoreApplication::translate("ClassVariants", text);
}

const int32_t smallestPrime = 11;
const int32_t largestPrime = 97;
const int32_t smallestR = 2;
const int32_t largestR = 9;

// 2 … n − 1: 0 and 1 make the powers of the task trivial.
int32_t drawFromTwo(int32_t n, ClassDraws &draws)
{
    return 2 + draws() % (n - 2);
}

// drawK's k, but never 1, whose n-th power is 1.
int32_t drawKFromTwo(int32_t n, const Draw &draw)
{
    int32_t k = 0;
    while (k < 2)
        k = drawK(n, draw);
    return k;
}

ClassVariant drawVariant(QVector<QPair<int32_t, int32_t>> &unused, ClassDraws &draws)
{
    const Draw draw = [&draws] { return draws(); };
    if (unused.isEmpty())
        unused = classPairs();
    ClassVariant variant;
    const auto pair = unused.takeAt(draws() % unused.size());
    const bool smallerFirst = draws() % 2 == 0;
    variant.p = smallerFirst ? pair.first : pair.second;
    variant.q = smallerFirst ? pair.second : pair.first;
    variant.key = generateKey(variant.p, variant.q, draw).working;
    const PaillierKey key = variant.paillierKey();
    variant.k = drawKFromTwo(key.n, draw);
    variant.m = drawFromTwo(key.n, draws);
    variant.hiddenK = drawKFromTwo(key.n, draw);
    variant.hiddenM = drawFromTwo(key.n, draws);
    variant.r = smallestR + draws() % (largestR - smallestR + 1);

    variant.cipher = cipherWorking(key, variant.k, variant.m);
    variant.hidden = cipherWorking(key, variant.hiddenK, variant.hiddenM);
    variant.decryption = decryptionWorking(key, variant.hidden.c);
    variant.first = firstPropertyWorking(key, variant.cipher.c, variant.r);
    variant.second = secondPropertyWorking(key, variant.cipher.c, variant.hidden.c);
    return variant;
}

// Marks that only steer how text runs: written into a name they would turn
// it round in the CSV and on the sheet, or hide characters in it.
bool isBidiControl(uint c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e)
            || (c >= 0x2066 && c <= 0x2069);
}

// A line of the names file as a name: white space of any kind made one
// space, controls, bidi controls and the zero-width spaces taken out, and
// nothing at all where what is left would print as nothing (a line of
// U+200B, of byte-order marks or of joiners).
QString visibleName(const QString &line)
{
    QString kept;
    bool visible = false;
    for (int i = 0; i < line.size();) {
        uint c = line.at(i).unicode();
        int length = 1;
        if (line.at(i).isHighSurrogate() && i + 1 < line.size()
            && line.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line.at(i), line.at(i + 1));
            length = 2;
        }
        if (QChar::isSpace(c)) {
            kept += QLatin1Char(' ');
        } else if (QChar::category(c) != QChar::Other_Control && !isBidiControl(c) && c != 0x200b
                   && c != 0x2060 && c != 0xfeff) {
            kept += line.mid(i, length);
            visible = visible || QChar::category(c) != QChar::Other_Format;
        }
        i += length;
    }
    return visible ? kept.simplified() : QString();
}

// A spreadsheet takes a cell that begins with one of these for a formula
// (a tab or a return is dropped first, and what follows read as one): the
// apostrophe, which it hides, keeps the text as text.
QString textCell(const QString &text)
{
    if (text.isEmpty())
        return text;
    switch (text.at(0).unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return QLatin1Char('\'') + text;
    default:
        return text;
    }
}

QString csvField(const QString &cell)
{
    const QString text = textCell(cell);
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A name in the quiz's HTML. Braces too, or a name written like an answer
// ({1:NUMERICAL:…}) would become one.
QString quizText(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("{"), QLatin1String("&#123;"));
    html.replace(QLatin1String("}"), QLatin1String("&#125;"));
    return html;
}

QString quizQuestion(const ClassVariant &variant)
{
    QString html =
            QStringLiteral("<p><b>%1</b><br>%2</p>")
                    .arg(quizText(variantTitle(variant)), quizText(variantCodeLine(variant)));
    QStringList given;
    for (const VariantColumn &column : variantColumns()) {
        if (column.task == 0)
            given.append(QStringLiteral("%1 = %2").arg(column.labelText(),
                                                       QString::number(column.value(variant))));
    }
    html += tr("<p>Даны: %1.</p>").arg(given.join(QLatin1String(", ")));
    html += QStringLiteral("<p>%1</p>").arg(variantGivenFacts().toHtmlEscaped());
    for (int task = 1; task <= 5; ++task) {
        QStringList answers;
        for (const VariantColumn &column : variantColumns()) {
            if (column.task == task)
                answers.append(
                        QStringLiteral("%1 = {1:NUMERICAL:=%2:0}")
                                .arg(column.labelText(), QString::number(column.value(variant))));
        }
        html += QStringLiteral("<p>%1. %2:<br>%3</p>")
                        .arg(task)
                        .arg(variantTaskTitle(task), answers.join(QLatin1String("<br>")));
    }
    return html;
}

// Moodle cuts a question's name after longestQuestionName characters:
// the name is cut here, never the number before it, and never between the
// halves of a surrogate pair.
QString questionName(const ClassVariant &variant)
{
    const QString title = variantTitle(variant);
    if (title.size() <= longestQuestionName)
        return title;
    const QString ellipsis = QStringLiteral("…");
    int kept = longestQuestionName - ellipsis.size();
    if (title.at(kept - 1).isHighSurrogate())
        --kept;
    return title.left(kept) + ellipsis;
}

void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text,
               bool html = false)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

} // namespace

PaillierKey ClassVariant::paillierKey() const
{
    return { key.n, key.nSquared, key.lambda, key.g, key.mu.inverse };
}

const QVector<VariantColumn> &variantColumns()
{
    static const QVector<VariantColumn> columns = {
        { "p", "p", 0, [](const ClassVariant &v) { return v.p; } },
        { "q", "q", 0, [](const ClassVariant &v) { return v.q; } },
        { "g", "g", 0, [](const ClassVariant &v) { return v.key.g; } },
        { "k", "k", 0, [](const ClassVariant &v) { return v.k; } },
        { "M", "M", 0, [](const ClassVariant &v) { return v.m; } },
        { "C", "C", 0, [](const ClassVariant &v) { return v.hidden.c; } },
        { "r", "r", 0, [](const ClassVariant &v) { return v.r; } },
        { "n", "n", 1, [](const ClassVariant &v) { return v.key.n; } },
        { "n2", "n<sup>2</sup>", 1, [](const ClassVariant &v) { return v.key.nSquared; } },
        { "lambda", "λ", 1, [](const ClassVariant &v) { return v.key.lambda; } },
        { "u", "u = g<sup>λ</sup> mod n<sup>2</sup>", 1,
          [](const ClassVariant &v) { return v.key.u; } },
        { "L", "L(u)", 1, [](const ClassVariant &v) { return v.key.l; } },
        { "mu", "μ", 1, [](const ClassVariant &v) { return v.key.mu.inverse; } },
        { "gM", "g<sup>M</sup> mod n<sup>2</sup>", 2,
          [](const ClassVariant &v) { return v.cipher.messagePower; } },
        { "kn", "k<sup>n</sup> mod n<sup>2</sup>", 2,
          [](const ClassVariant &v) { return v.cipher.blindingPower; } },
        { "PM", "P(M)", 2, [](const ClassVariant &v) { return v.cipher.c; } },
        { "Clambda", "C<sup>λ</sup> mod n<sup>2</sup>", 3,
          [](const ClassVariant &v) { return v.decryption.power; } },
        { "LC", "L(C<sup>λ</sup> mod n<sup>2</sup>)", 3,
          [](const ClassVariant &v) { return v.decryption.l; } },
        { "DC", "D(C)", 3, [](const ClassVariant &v) { return v.decryption.decrypted; } },
        { "PMr", "P(M)<sup>r</sup> mod n<sup>2</sup>", 4,
          [](const ClassVariant &v) { return v.first.power; } },
        { "DPMr", "D(P(M)<sup>r</sup> mod n<sup>2</sup>)", 4,
          [](const ClassVariant &v) { return v.first.left.decrypted; } },
        { "rM", "(r · M) mod n", 4, [](const ClassVariant &v) { return v.first.right; } },
        { "PMC", "P(M) · C mod n<sup>2</sup>", 5,
          [](const ClassVariant &v) { return v.second.product; } },
        { "DPMC", "D(P(M) · C mod n<sup>2</sup>)", 5,
          [](const ClassVariant &v) { return v.second.left.decrypted; } },
        { "MDC", "(M + D(C)) mod n", 5, [](const ClassVariant &v) { return v.second.right; } },
    };
    return columns;
}

QString variantTaskTitle(int task)
{
    switch (task) {
    case 1:
        return tr("Ключи");
    case 2:
        return tr("Зашифруйте M с k");
    case 3:
        return tr("Расшифруйте C");
    case 4:
        return tr("Первое свойство: P(M) и r");
    case 5:
        return tr("Второе свойство: P(M) и C");
    default:
        return tr("Дано");
    }
}

QVector<QPair<int32_t, int32_t>> classPairs()
{
    QVector<QPair<int32_t, int32_t>> pairs;
    for (int32_t p = smallestPrime; p <= largestPrime; ++p) {
        for (int32_t q = p + 1; q <= largestPrime; ++q) {
            // The rule generateKey refuses a pair by.
            if (isPrime(p) && isPrime(q) && gcd(p * q, (p - 1) * (q - 1)) == 1)
                pairs.append({ p, q });
        }
    }
    return pairs;
}

QVector<ClassVariant> classVariants(uint seed, int count)
{
    QStringList unnamed;
    for (int i = 0; i < count; ++i)
        unnamed.append(QString());
    return classVariants(seed, unnamed);
}

QVector<ClassVariant> classVariants(uint seed, const QStringList &names)
{
    ClassDraws draws(seed);
    QVector<QPair<int32_t, int32_t>> unused = classPairs();
    QVector<ClassVariant> variants;
    variants.reserve(names.size());
    for (const QString &name : names) {
        ClassVariant variant = drawVariant(unused, draws);
        variant.number = variants.size() + 1;
        variant.name = name;
        variant.code = variantCode(seed, variant.number);
        variants.append(variant);
    }
    return variants;
}

ClassNames readClassNames(const QByteArray &bytes)
{
    ClassNames read;
    const auto refuse = [&read](ClassNames::Problem problem, int line) {
        read.names.clear();
        read.problem = problem;
        read.line = line;
        return read;
    };
    if (bytes.size() > mostNamesBytes)
        return refuse(ClassNames::TooLarge, 0);
    int start = 0;
    for (int number = 1; start <= bytes.size(); ++number) {
        int end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        QByteArray line = bytes.mid(start, end - start);
        start = end + (bytes.mid(end, 2) == "\r\n" ? 2 : 1);
        // Qt's decoder drops a byte-order mark at the start, which would
        // read as a change below; a name drops it anyway.
        while (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        // UTF-8 allows NUL, which no text editor writes: a binary file.
        if (line.contains('\0'))
            return refuse(ClassNames::NulByte, number);
        // A file in another encoding turns into replacement characters
        // rather than failing: it would put nonsense on thirty sheets.
        const QString decoded = QString::fromUtf8(line);
        if (decoded.toUtf8() != line)
            return refuse(ClassNames::NotUtf8, number);
        const QString name = visibleName(decoded);
        if (name.isEmpty())
            continue;
        if (name.size() > longestName)
            return refuse(ClassNames::TooLong, number);
        read.names.append(name);
    }
    if (read.names.isEmpty())
        return refuse(ClassNames::NoNames, 0);
    if (read.names.size() > mostStudents)
        return refuse(ClassNames::TooMany, 0);
    return read;
}

ClassNames readClassNames(QIODevice &file)
{
    ClassNames read;
    // A regular file tells its size; a device or a pipe (/dev/zero) is read
    // only as far as shows it too large.
    if (!file.isSequential() && file.size() > mostNamesBytes) {
        read.problem = ClassNames::TooLarge;
        return read;
    }
    QByteArray bytes(mostNamesBytes + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 chunk = file.read(bytes.data() + got, bytes.size() - got);
        if (chunk < 0) {
            read.problem = ClassNames::Unreadable;
            return read;
        }
        if (chunk == 0)
            break;
        got += chunk;
    }
    bytes.truncate(int(got));
    return readClassNames(bytes);
}

QString ClassNames::reason() const
{
    switch (problem) {
    case Unreadable:
        return tr("файл имён не читается");
    case TooLarge:
        return tr("файл имён больше 1 МиБ");
    case NulByte:
        return tr("в файле имён нулевой байт (строка %1)").arg(line);
    case NotUtf8:
        return tr("файл имён не в кодировке UTF-8 (строка %1)").arg(line);
    case TooLong:
        return tr("в файле имён имя длиннее %1 знаков (строка %2)").arg(longestName).arg(line);
    case NoNames:
        return tr("в файле имён нет ни одного имени");
    case TooMany:
        return tr("в файле имён больше %1 имён").arg(mostStudents);
    case None:
        break;
    }
    return QString();
}

QByteArray variantsCsv(const QVector<ClassVariant> &variants)
{
    QStringList header = { QStringLiteral("variant"), QStringLiteral("name") };
    for (const VariantColumn &column : variantColumns())
        header.append(QLatin1String(column.csvName));
    // Appended: a teacher's spreadsheet reads the earlier columns where
    // they were.
    header.append(QStringLiteral("code"));
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ClassVariant &variant : variants) {
        QStringList row = { QString::number(variant.number), csvField(variant.name) };
        for (const VariantColumn &column : variantColumns())
            row.append(QString::number(column.value(variant)));
        row.append(variant.code);
        csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    // Without the mark, a spreadsheet on Windows reads the names as its
    // own code page.
    return "\xEF\xBB\xBF" + csv.toUtf8();
}

QByteArray moodleXml(uint seed, const QVector<ClassVariant> &variants)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    // Moodle reads the slash as a subcategory: one category for the lab,
    // one below it for each seed. No $course$ or other context before them:
    // Moodle 5 would file the questions in the course's shared bank, not in
    // the one the teacher imports into.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), tr("Криптосистема Пэйе/seed %1").arg(seed));
    xml.writeEndElement();

    for (const ClassVariant &variant : variants) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
        writeText(xml, QStringLiteral("name"), questionName(variant));
        writeText(xml, QStringLiteral("questiontext"), quizQuestion(variant), true);
        writeText(xml, QStringLiteral("generalfeedback"), QString(), true);
        xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
        xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QString variantGivenFacts()
{
    return tr("C — шифртекст, полученный от отправителя с тем же открытым ключом "
              "(n, g). λ = НОК(p − 1, q − 1).");
}

QString variantCodeLine(const ClassVariant &variant)
{
    return tr("Код варианта: %1").arg(variant.code);
}

QString variantTitle(const ClassVariant &variant)
{
    const QString title = tr("Вариант %1").arg(variant.number);
    return variant.name.isEmpty() ? title : title + QStringLiteral(" — ") + variant.name;
}

// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classvariants.h"

#include "drawseed.h"

#include <QXmlStreamWriter>

namespace {

const int32_t smallestPrime = 11;
const int32_t largestPrime = 97;
const int32_t smallestR = 2;
const int32_t largestR = 9;

int drawn()
{
    return nextDraw();
}

// 2 … n − 1: 0 and 1 make the powers of the task trivial.
int32_t drawFromTwo(int32_t n)
{
    return 2 + drawn() % (n - 2);
}

// drawK's k, but never 1, whose n-th power is 1.
int32_t drawKFromTwo(int32_t n)
{
    int32_t k = 0;
    while (k < 2)
        k = drawK(n, drawn);
    return k;
}

ClassVariant drawVariant(QVector<QPair<int32_t, int32_t>> &unused)
{
    if (unused.isEmpty())
        unused = classPairs();
    ClassVariant variant;
    const auto pair = unused.takeAt(drawn() % unused.size());
    const bool smallerFirst = drawn() % 2 == 0;
    variant.p = smallerFirst ? pair.first : pair.second;
    variant.q = smallerFirst ? pair.second : pair.first;
    variant.key = generateKey(variant.p, variant.q, drawn).working;
    const PaillierKey key = variant.paillierKey();
    variant.k = drawKFromTwo(key.n);
    variant.m = drawFromTwo(key.n);
    variant.hiddenK = drawKFromTwo(key.n);
    variant.hiddenM = drawFromTwo(key.n);
    variant.r = smallestR + drawn() % (largestR - smallestR + 1);

    variant.cipher = cipherWorking(key, variant.k, variant.m);
    variant.hidden = cipherWorking(key, variant.hiddenK, variant.hiddenM);
    variant.decryption = decryptionWorking(key, variant.hidden.c);
    variant.first = firstPropertyWorking(key, variant.cipher.c, variant.r);
    variant.second = secondPropertyWorking(key, variant.cipher.c, variant.hidden.c);
    return variant;
}

QString csvField(const QString &text)
{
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
    QString html = QStringLiteral("<p><b>%1</b></p>").arg(quizText(variantTitle(variant)));
    QStringList given;
    for (const VariantColumn &column : variantColumns()) {
        if (column.task == 0)
            given.append(QStringLiteral("%1 = %2").arg(column.labelText(),
                                                       QString::number(column.value(variant))));
    }
    html += QStringLiteral("<p>Даны: %1.</p>").arg(given.join(QLatin1String(", ")));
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
        return QStringLiteral("Ключи");
    case 2:
        return QStringLiteral("Зашифруйте M с k");
    case 3:
        return QStringLiteral("Расшифруйте C");
    case 4:
        return QStringLiteral("Первое свойство: P(M) и r");
    case 5:
        return QStringLiteral("Второе свойство: P(M) и C");
    default:
        return QStringLiteral("Дано");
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
    seedDraws(seed);
    QVector<QPair<int32_t, int32_t>> unused = classPairs();
    QVector<ClassVariant> variants;
    variants.reserve(names.size());
    for (const QString &name : names) {
        ClassVariant variant = drawVariant(unused);
        variant.number = variants.size() + 1;
        variant.name = name;
        variants.append(variant);
    }
    return variants;
}

ClassNames readClassNames(const QByteArray &bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QString decoded = QString::fromUtf8(text);
    ClassNames read;
    // A file in another encoding turns into replacement characters rather
    // than failing: it would put nonsense on thirty sheets.
    if (decoded.toUtf8() != text) {
        read.problem = ClassNames::NotUtf8;
        return read;
    }
    for (const QString &line : decoded.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            read.names.append(name);
    }
    if (read.names.isEmpty())
        read.problem = ClassNames::NoNames;
    else if (read.names.size() > mostStudents)
        read.problem = ClassNames::TooMany;
    if (read.problem != ClassNames::None)
        read.names.clear();
    return read;
}

QString ClassNames::reason() const
{
    switch (problem) {
    case NotUtf8:
        return QStringLiteral("файл имён не в кодировке UTF-8");
    case NoNames:
        return QStringLiteral("в файле имён нет ни одного имени");
    case TooMany:
        return QStringLiteral("в файле имён больше %1 имён").arg(mostStudents);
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
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const ClassVariant &variant : variants) {
        QStringList row = { QString::number(variant.number), csvField(variant.name) };
        for (const VariantColumn &column : variantColumns())
            row.append(QString::number(column.value(variant)));
        csv += row.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

QByteArray moodleXml(uint seed, const QVector<ClassVariant> &variants)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));

    // Moodle reads the slash as a subcategory: one category for the lab,
    // one below it for each seed.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"),
              QStringLiteral("$course$/top/Криптосистема Пэйе/seed %1").arg(seed));
    xml.writeEndElement();

    for (const ClassVariant &variant : variants) {
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
        writeText(xml, QStringLiteral("name"), variantTitle(variant));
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

QString variantTitle(const ClassVariant &variant)
{
    const QString title = QStringLiteral("Вариант %1").arg(variant.number);
    return variant.name.isEmpty() ? title : title + QStringLiteral(" — ") + variant.name;
}

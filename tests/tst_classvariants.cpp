// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classvariants.h"
#include "literal.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Row = QMap<QString, qint64>;

// A CSV without names, as a spreadsheet reads it.
QVector<Row> unnamedRows(const QByteArray &csv)
{
    // The split is plain and knows nothing of quotes, so a name holding a comma would shift the
    // fields after it. Callers pass CSVs whose names have none.
    QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'));
    const QStringList header = lines.takeFirst().split(QLatin1Char(','));
    // A closing newline leaves an empty last element, which would otherwise become an extra row of
    // zeros.
    if (lines.last().isEmpty())
        lines.removeLast();
    QVector<Row> rows;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char(','));
        Row row;
        // A name always reads as 0, so rows with different names still compare equal. A field that
        // is missing or not a number also becomes 0 rather than failing here.
        for (int i = 0; i < header.size(); ++i)
            row[header.at(i)] =
                    header.at(i) == QLatin1String("name") ? 0 : fields.value(i).toLongLong();
        rows.append(row);
    }
    return rows;
}

// Every number of the row that follows from the given ones, by the classroom
// algorithms.
Row reference(const Row &given)
{
    // The map is const, so looking up an absent column yields 0 and adds no key.
    const int32_t p = int32_t(given["p"]), q = int32_t(given["q"]), g = int32_t(given["g"]);
    const int32_t k = int32_t(given["k"]), m = int32_t(given["M"]), c = int32_t(given["C"]);
    const int32_t r = int32_t(given["r"]);
    literal::Key key = literal::keyFor(p, q);
    // mu depends on g, so g has to be in the key before computeMu runs.
    key.g = g;
    key.mu = literal::computeMu(key);
    // The copied columns, from variant to r, compare equal by themselves. The test's comparison
    // therefore bears on the columns filled in below, and a column missing from the CSV fails it
    // too.
    Row row = given;
    row["n"] = key.n;
    row["n2"] = key.nSquared;
    row["lambda"] = key.lambda;
    row["u"] = literal::powMod(g, key.lambda, key.nSquared);
    row["L"] = literal::lFunction(int32_t(row["u"]), key.n);
    row["mu"] = key.mu;
    row["gM"] = literal::powMod(g, m, key.nSquared);
    row["kn"] = literal::powMod(k, key.n, key.nSquared);
    const int32_t pm = literal::encrypt(key, k, m);
    row["PM"] = pm;
    row["Clambda"] = literal::powMod(c, key.lambda, key.nSquared);
    row["LC"] = literal::lFunction(int32_t(row["Clambda"]), key.n);
    const int32_t dc = literal::decrypt(key, c);
    row["DC"] = dc;
    row["PMr"] = literal::powMod(pm, r, key.nSquared);
    row["DPMr"] = literal::decrypt(key, int32_t(row["PMr"]));
    // With p and q at most 97 and r at most 9, the product stays below 9 * 9409 = 84681, so plain
    // int arithmetic is enough.
    row["rM"] = (r * m) % key.n;
    // Both factors can be near n squared, up to about 88 million, so their product needs 64 bits
    // before it is reduced.
    row["PMC"] = int32_t(literal::mulMod(uint64_t(pm), uint64_t(c), uint64_t(key.nSquared)));
    row["DPMC"] = literal::decrypt(key, int32_t(row["PMC"]));
    row["MDC"] = (m + dc) % key.n;
    return row;
}

bool inRange(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}

} // namespace

// The variants a teacher hands out, without a window: the rules of the
// draw, every number against the classroom algorithms, the same bytes for
// the same seed, and the quiz agreeing with the CSV.
class tst_classvariants : public QObject
{
    Q_OBJECT

private slots:
    void header();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row.
    void rulesOverManySeeds_data();
    void rulesOverManySeeds();
    void sameSeedSameBytes();
    void namesInTheCsv();
    void names_data();
    void names();
    void quizAgreesWithTheCsv();
};

void tst_classvariants::header()
{
    const QByteArray csv = variantsCsv(classVariants(1, 1));
    // unnamedRows and reference look columns up by these names, so renaming one here means
    // renaming it there too.
    QCOMPARE(csv.left(csv.indexOf('\n')),
             QByteArray("variant,name,p,q,g,k,M,C,r,n,n2,lambda,u,L,mu,gM,kn,PM,Clambda,LC,DC,"
                        "PMr,DPMr,rM,PMC,DPMC,MDC"));
}

void tst_classvariants::rulesOverManySeeds_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("count");
    // More students than pairs, so the pairs come round again.
    QTest::newRow("a class of 30") << 0u << 30;
    QTest::newRow("largest seed") << 4294967295u << 30;
    QTest::newRow("every pair and more") << 20261216u << mostStudents;
    // The factor spreads the seeds from 104729 to 4189160, well within uint.
    for (uint seed = 1; seed <= 40; ++seed)
        QTest::addRow("seed %u", seed * 104729u) << seed * 104729u << 40;
}

void tst_classvariants::rulesOverManySeeds()
{
    QFETCH(uint, seed);
    QFETCH(int, count);
    const QVector<ClassVariant> variants = classVariants(seed, count);
    const QVector<Row> rows = unnamedRows(variantsCsv(variants));
    QCOMPARE(rows.size(), count);

    const auto pairs = classPairs();
    QSet<QPair<qint64, qint64>> round;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        // Variants count from 1 while rows are indexed from 0.
        QCOMPARE(row["variant"], qint64(i + 1));
        QVERIFY(inRange(row["p"], 11, 97) && literal::isPrime(int32_t(row["p"])));
        QVERIFY(inRange(row["q"], 11, 97) && literal::isPrime(int32_t(row["q"])));
        QVERIFY(literal::hasKey(int32_t(row["p"]), int32_t(row["q"])));
        // No pair twice while unused pairs remain.
        if (i % pairs.size() == 0)
            round.clear();
        // The smaller prime goes first, so 11, 13 and 13, 11 count as the same pair.
        const auto pair = qMakePair(qMin(row["p"], row["q"]), qMax(row["p"], row["q"]));
        QVERIFY2(!round.contains(pair), qPrintable(QStringLiteral("variant %1").arg(i + 1)));
        round.insert(pair);

        // n comes from p and q, not from the CSV's own n column, which is only checked later
        // against the reference.
        const qint64 n = row["p"] * row["q"];
        QVERIFY(inRange(row["g"], 2, n - 1));
        QVERIFY(row["mu"] != 0);
        // k must share no factor with n, or its power in the cipher text could not be inverted
        // modulo n squared.
        QVERIFY(inRange(row["k"], 2, n - 1) && literal::gcd(int32_t(row["k"]), int32_t(n)) == 1);
        QVERIFY(inRange(row["M"], 2, n - 1));
        QVERIFY(inRange(row["r"], 2, 9));
        // Whole rows are compared. The range checks come first because a failed check leaves the
        // function, so reference gets only usable numbers.
        QCOMPARE(row, reference(row));
        // C is a cipher text of a hidden m′ from 2 … n − 1.
        QVERIFY(literal::gcd(int32_t(row["C"]), int32_t(n)) == 1);
        QVERIFY(inRange(row["DC"], 2, n - 1));
        const ClassVariant &variant = variants.at(i);
        // hiddenM is not a CSV column, so it is compared with what C decrypts to. Decryption gives
        // the same message for any valid k, which is why hiddenK gets checks of its own below.
        QCOMPARE(qint64(variant.hiddenM), row["DC"]);
        QVERIFY(inRange(variant.hiddenK, 2, n - 1));
        QVERIFY(literal::gcd(variant.hiddenK, int32_t(n)) == 1);
        // Both properties hold on the variant's numbers.
        QCOMPARE(row["DPMr"], row["rM"]);
        QCOMPARE(row["DPMC"], row["MDC"]);
    }
}

void tst_classvariants::sameSeedSameBytes()
{
    const QStringList names = { QStringLiteral("Иванов Иван"), QStringLiteral("Петрова Анна") };
    const QByteArray csv = variantsCsv(classVariants(77, names));
    const QByteArray xml = moodleXml(77, classVariants(77, names));
    // The variants are drawn afresh for each call, so this covers the draw as well as the
    // formatting.
    QCOMPARE(variantsCsv(classVariants(77, names)), csv);
    QCOMPARE(moodleXml(77, classVariants(77, names)), xml);
    // The names are not drawn from: the same seed gives the same numbers.
    QCOMPARE(unnamedRows(variantsCsv(classVariants(77, 2))), unnamedRows(csv));
    QVERIFY(variantsCsv(classVariants(78, names)) != csv);
}

void tst_classvariants::namesInTheCsv()
{
    const QStringList names = { QStringLiteral("Сидоров, Пётр"), QStringLiteral("О\"Нил") };
    const QString csv = QString::fromUtf8(variantsCsv(classVariants(5, names)));
    const QStringList lines = csv.split(QLatin1Char('\n'));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("1,\"Сидоров, Пётр\",")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("2,\"О\"\"Нил\",")));
    // The 27 columns need 26 commas, and the quoted name brings one more.
    QVERIFY(lines.at(1).count(QLatin1Char(',')) == 27);
}

void tst_classvariants::names_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("problem");
    // The byte order mark, the spaces around names, both kinds of line ending and the blank lines
    // must all vanish from the result.
    QTest::newRow("lines") << QByteArray(
            "\xEF\xBB\xBF  \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n\r\n\n Ann \n")
                           << QStringList { QStringLiteral("Иван"), QStringLiteral("Ann") }
                           << QString();
    QTest::newRow("blank") << QByteArray(" \n\n\t\n") << QStringList()
                           << QStringLiteral("в файле имён нет ни одного имени");
    QTest::newRow("empty") << QByteArray() << QStringList()
                           << QStringLiteral("в файле имён нет ни одного имени");
    // In UTF-8 the byte C8 must be followed by a continuation byte, and E2 is not one, so decoding
    // fails at once.
    QTest::newRow("Windows-1251") << QByteArray("\xC8\xE2\xE0\xED\n") << QStringList()
                                  << QStringLiteral("файл имён не в кодировке UTF-8");
    // One name over the limit. The expected message spells out 500, so it has to change together
    // with mostStudents.
    QTest::newRow("too many") << QByteArray("a\n").repeated(mostStudents + 1) << QStringList()
                              << QStringLiteral("в файле имён больше 500 имён");
    QStringList most;
    for (int i = 0; i < mostStudents; ++i)
        most.append(QStringLiteral("a"));
    // Exactly the limit is accepted, and equal names are kept rather than merged.
    QTest::newRow("as many as may be")
            << QByteArray("a\n").repeated(mostStudents) << most << QString();
}

void tst_classvariants::names()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QString, problem);
    const ClassNames read = readClassNames(file);
    QCOMPARE(read.names, names);
    QCOMPARE(read.reason(), problem);
}

// Read back as Moodle's importer reads it: the category, then one cloze
// question a variant, its answers in the order of the CSV's columns.
void tst_classvariants::quizAgreesWithTheCsv()
{
    // The second name looks like a cloze answer and the third like HTML, so both would change the
    // question if they were inserted unescaped.
    const QStringList names = { QStringLiteral("Иванов Иван"), QStringLiteral("{1:NUMERICAL:=1}"),
                                QStringLiteral("<b>Ли & Ко</b>") };
    const QVector<ClassVariant> variants = classVariants(2026, names);
    // Drawing by count instead of by names gives the same numbers for the same seed, as
    // sameSeedSameBytes checks.
    const QVector<Row> rows = unnamedRows(variantsCsv(classVariants(2026, names.size())));

    QXmlStreamReader xml(moodleXml(2026, variants));
    QStringList categories;
    QStringList titles;
    QVector<QStringList> texts;
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("question")) {
            // The type is remembered until the next question starts, so that a name element can be
            // matched to the kind of question around it.
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (xml.name() == QLatin1String("category")) {
            // The value sits in a child element, so the reader steps into it before taking the
            // text.
            xml.readNextStartElement();
            categories.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("name") && type == QLatin1String("cloze")) {
            xml.readNextStartElement();
            titles.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("questiontext")) {
            QCOMPARE(xml.attributes().value(QLatin1String("format")).toString(),
                     QStringLiteral("html"));
            xml.readNextStartElement();
            texts.append({ xml.readElementText() });
        }
    }
    // The loop also ends on malformed XML, so only this check tells an error from a complete read.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(categories,
             QStringList { QStringLiteral("$course$/top/Криптосистема Пэйе/seed 2026") });
    QCOMPARE(titles,
             QStringList({ QStringLiteral("Вариант 1 — Иванов Иван"),
                           QStringLiteral("Вариант 2 — {1:NUMERICAL:=1}"),
                           QStringLiteral("Вариант 3 — <b>Ли & Ко</b>") }));
    // This equality also keeps texts.at(i) in range in the loop below.
    QCOMPARE(texts.size(), rows.size());

    // The capture takes the digits before the tolerance of 0: {1:NUMERICAL:=42:0} yields 42.
    const QRegularExpression answer(QStringLiteral("\\{1:NUMERICAL:=(\\d+):0\\}"));
    for (int i = 0; i < rows.size(); ++i) {
        QStringList expected;
        for (const VariantColumn &column : variantColumns()) {
            // Columns with a task above 0 are the ones the student must answer; their order in
            // variantColumns is the order expected in the text.
            if (column.task > 0)
                expected.append(QString::number(rows.at(i)[QLatin1String(column.csvName)]));
        }
        QStringList found;
        auto matches = answer.globalMatch(texts.at(i).first());
        while (matches.hasNext())
            found.append(matches.next().captured(1));
        // Matches come from left to right, so a missing, extra or misplaced answer fails as well
        // as a wrong number.
        QCOMPARE(found, expected);
        // The given numbers are in the text too, and a name is never markup.
        QVERIFY(texts.at(i).first().contains(
                QStringLiteral("C = %1").arg(rows.at(i)[QStringLiteral("C")])));
        QVERIFY(!texts.at(i).first().contains(QStringLiteral("<b>Ли")));
        // The question's own line breaks must remain real markup, so escaping has to apply to the
        // name and not to the whole text.
        QVERIFY(texts.at(i).first().contains(QStringLiteral("<br>μ = {1:NUMERICAL:=")));
    }
}

// No application object is created, which suffices as long as these tests open no window and need
// no event loop.
QTEST_APPLESS_MAIN(tst_classvariants)

#include "tst_classvariants.moc"

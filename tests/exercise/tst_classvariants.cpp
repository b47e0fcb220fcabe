// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "classvariants.h"
#include "exercise.h"
#include "literal.h"
#include "variantcode.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <utility>

namespace {

using Row = QMap<QString, qint64>;

// The cells of a CSV as RFC 4180 has them: fields split at commas and line
// ends outside double quotes, "" inside them a quote. The byte-order mark
// must come first; a spreadsheet drops it.
QVector<QStringList> csvCells(const QByteArray &csv)
{
    if (!csv.startsWith("\xEF\xBB\xBF"))
        return {};
    const QString text = QString::fromUtf8(csv.mid(3));
    QVector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && text.mid(i + 1, 1) == QLatin1String("\""))
                cell += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                cell += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(cell);
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!row.isEmpty() || !cell.isEmpty())
        rows.append(row << cell);
    return rows;
}

// A CSV without names, as a spreadsheet reads it.
QVector<Row> unnamedRows(const QByteArray &csv)
{
    QVector<QStringList> lines = csvCells(csv);
    if (lines.isEmpty())
        return {};
    const QStringList header = lines.takeFirst();
    QVector<Row> rows;
    for (const QStringList &fields : lines) {
        Row row;
        for (int i = 0; i < header.size(); ++i)
            row[header.at(i)] =
                    header.at(i) == QLatin1String("name") || header.at(i) == QLatin1String("code")
                    ? 0
                    : fields.value(i).toLongLong();
        rows.append(row);
    }
    return rows;
}

const char codeAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The CSV's codes, row by row.
QStringList csvCodes(const QByteArray &csv)
{
    QVector<QStringList> lines = csvCells(csv);
    const int column = lines.takeFirst().indexOf(QStringLiteral("code"));
    QStringList codes;
    for (const QStringList &line : lines)
        codes.append(line.value(column));
    return codes;
}

// Every number of the row that follows from the given ones, by the classroom
// algorithms.
Row reference(const Row &given)
{
    const int32_t p = int32_t(given["p"]), q = int32_t(given["q"]), g = int32_t(given["g"]);
    const int32_t k = int32_t(given["k"]), m = int32_t(given["M"]), c = int32_t(given["C"]);
    const int32_t r = int32_t(given["r"]);
    literal::Key key = literal::keyFor(p, q);
    key.g = g;
    key.mu = literal::computeMu(key);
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
    row["rM"] = (r * m) % key.n;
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
    void drawsArePublishedSplitmix64();
    void packOfAKnownSeed();
    void everySeedItsOwnPack_data();
    void everySeedItsOwnPack();
    void rulesOverManySeeds_data();
    void rulesOverManySeeds();
    void sameSeedSameBytes();
    void namesInTheCsv_data();
    void namesInTheCsv();
    void names_data();
    void names();
    void namesFromAFile_data();
    void namesFromAFile();
    void quizAgreesWithTheCsv();
    void quizNamesFitMoodle_data();
    void quizNamesFitMoodle();
    void codesOfKnownNumbers_data();
    void codesOfKnownNumbers();
    void codesRoundTrip_data();
    void codesRoundTrip();
    void everySlipOfOneCharacterIsCaught();
    void codesAsTyped_data();
    void codesAsTyped();
    void codesOfTwoSeedsNeverCoincide();
    void variantOpensInTheExercise();
};

void tst_classvariants::header()
{
    const QByteArray csv = variantsCsv(classVariants(1, 1));
    QCOMPARE(csv.left(csv.indexOf('\n')),
             QByteArray("\xEF\xBB\xBF"
                        "variant,name,p,q,g,k,M,C,r,n,n2,lambda,u,L,mu,gM,kn,PM,Clambda,LC,DC,"
                        "PMr,DPMr,rM,PMC,DPMC,MDC,code"));
}

// The published first outputs of splitmix64 from the state 0, each taken
// to its top 31 bits: the generator is that one, under either Qt.
void tst_classvariants::drawsArePublishedSplitmix64()
{
    ClassDraws draws(0);
    for (const uint64_t published :
         { 0xe220a8397b1dcdafu, 0x6e789e6aa1b965f4u, 0x06c45d188009454fu })
        QCOMPARE(draws(), int(published >> 33));
}

// The pack of the pictures in docs/features.md, the same under Qt 5 and Qt 6 and on
// every machine: a change here changes every pack a teacher has handed out.
void tst_classvariants::packOfAKnownSeed()
{
    const QVector<Row> rows = unnamedRows(variantsCsv(classVariants(20894, 3)));
    QCOMPARE(rows.size(), 3);
    const QVector<QVector<qint64>> given = { { 29, 23, 220, 342, 320, 405454, 8 },
                                             { 17, 89, 348, 1098, 1164, 1709750, 4 },
                                             { 13, 37, 224, 270, 67, 31702, 7 } };
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        QCOMPARE(QVector<qint64>(
                         { row["p"], row["q"], row["g"], row["k"], row["M"], row["C"], row["r"] }),
                 given.at(i));
    }
}

void tst_classvariants::everySeedItsOwnPack_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<uint>("other");
    // These gave one pack when the draws folded the seed modulo 2^31 − 1
    // and took 0 for 1.
    QTest::newRow("0 and 1") << 0u << 1u;
    QTest::newRow("2^31 and 1") << 2147483648u << 1u;
    QTest::newRow("3000000000 and 852516353") << 3000000000u << 852516353u;
    QTest::newRow("2^31 − 1 and 0") << 2147483647u << 0u;
    QTest::newRow("largest and 2^31") << 4294967295u << 2147483648u;
}

void tst_classvariants::everySeedItsOwnPack()
{
    QFETCH(uint, seed);
    QFETCH(uint, other);
    const QVector<Row> rows = unnamedRows(variantsCsv(classVariants(seed, 30)));
    const QVector<Row> others = unnamedRows(variantsCsv(classVariants(other, 30)));
    QCOMPARE(rows.size(), 30);
    QCOMPARE(others.size(), 30);
    int same = 0;
    for (int i = 0; i < rows.size(); ++i)
        same += rows.at(i) == others.at(i) ? 1 : 0;
    // Two packs may share a variant by chance, not a class.
    QVERIFY2(same < 3, qPrintable(QString::number(same)));
}

void tst_classvariants::rulesOverManySeeds_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("count");
    // More students than pairs, so the pairs come round again.
    QTest::newRow("a class of 30") << 0u << 30;
    QTest::newRow("largest seed") << 4294967295u << 30;
    QTest::newRow("every pair and more") << 20261216u << mostStudents;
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
        QCOMPARE(row["variant"], qint64(i + 1));
        QVERIFY(inRange(row["p"], 11, 97) && literal::isPrime(int32_t(row["p"])));
        QVERIFY(inRange(row["q"], 11, 97) && literal::isPrime(int32_t(row["q"])));
        QVERIFY(literal::hasKey(int32_t(row["p"]), int32_t(row["q"])));
        // No pair twice while unused pairs remain.
        if (i % pairs.size() == 0)
            round.clear();
        const auto pair = qMakePair(qMin(row["p"], row["q"]), qMax(row["p"], row["q"]));
        QVERIFY2(!round.contains(pair), qPrintable(QStringLiteral("variant %1").arg(i + 1)));
        round.insert(pair);

        const qint64 n = row["p"] * row["q"];
        QVERIFY(inRange(row["g"], 2, n - 1));
        QVERIFY(row["mu"] != 0);
        QVERIFY(inRange(row["k"], 2, n - 1) && literal::gcd(int32_t(row["k"]), int32_t(n)) == 1);
        QVERIFY(inRange(row["M"], 2, n - 1));
        QVERIFY(inRange(row["r"], 2, 9));
        QCOMPARE(row, reference(row));
        // C is a cipher text of a hidden m′ from 2 … n − 1.
        QVERIFY(literal::gcd(int32_t(row["C"]), int32_t(n)) == 1);
        QVERIFY(inRange(row["DC"], 2, n - 1));
        const ClassVariant &variant = variants.at(i);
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
    QCOMPARE(variantsCsv(classVariants(77, names)), csv);
    QCOMPARE(moodleXml(77, classVariants(77, names)), xml);
    // The names are not drawn from: the same seed gives the same numbers.
    QCOMPARE(unnamedRows(variantsCsv(classVariants(77, 2))), unnamedRows(csv));
    QVERIFY(variantsCsv(classVariants(78, names)) != csv);
}

void tst_classvariants::namesInTheCsv_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    const auto same = [](const char *row, const QString &name) {
        QTest::newRow(row) << name << name;
    };
    same("comma", QStringLiteral("Сидоров, Пётр"));
    same("quote", QStringLiteral("О\"Нил"));
    same("hyphen inside", QStringLiteral("Анна-Мария"));
    same("formula sign inside", QStringLiteral("a=b+c"));
    // What a spreadsheet would run as a formula is text after an apostrophe.
    const auto text = [](const char *row, const QString &name) {
        QTest::newRow(row) << name << QLatin1Char('\'') + name;
    };
    text("equals", QStringLiteral("=SUM(A1)"));
    text("plus", QStringLiteral("+7 999 123-45-67"));
    text("minus", QStringLiteral("-2+3"));
    text("at", QStringLiteral("@cmd"));
    text("tab", QStringLiteral("\t=1+1"));
    text("return", QStringLiteral("\r=1+1"));
    text("line feed inside", QStringLiteral("=1\n+1"));
}

// Read back by an RFC 4180 reader: every row the same width, the name in its
// own cell, and a name never a formula.
void tst_classvariants::namesInTheCsv()
{
    QFETCH(QString, name);
    QFETCH(QString, cell);
    const QStringList names = { QStringLiteral("Иванов Иван"), name, QStringLiteral("Ли") };
    const QVector<QStringList> rows = csvCells(variantsCsv(classVariants(5, names)));
    QCOMPARE(rows.size(), 4);
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), 3 + variantColumns().size());
    QCOMPARE(rows.at(1).at(1), QStringLiteral("Иванов Иван"));
    QCOMPARE(rows.at(2).at(0), QStringLiteral("2"));
    QCOMPARE(rows.at(2).at(1), cell);
    QCOMPARE(rows.at(3).at(1), QStringLiteral("Ли"));
}

void tst_classvariants::names_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("problem");
    QTest::newRow("lines") << QByteArray(
            "\xEF\xBB\xBF  \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n\r\n\n Ann \n")
                           << QStringList { QStringLiteral("Иван"), QStringLiteral("Ann") }
                           << QString();
    QTest::newRow("blank") << QByteArray(" \n\n\t\n") << QStringList()
                           << QStringLiteral("в файле имён нет ни одного имени");
    QTest::newRow("empty") << QByteArray() << QStringList()
                           << QStringLiteral("в файле имён нет ни одного имени");
    QTest::newRow("Windows-1251") << QByteArray("\xC8\xE2\xE0\xED\n") << QStringList()
                                  << QStringLiteral("файл имён не в кодировке UTF-8 (строка 1)");
    // An old Mac's files end their lines with CR alone.
    QTest::newRow("CR") << QByteArray(u8"Иван\rАнна\rПётр")
                        << QStringList { "Иван", "Анна", "Пётр" } << QString();
    QTest::newRow("every line end")
            << QByteArray("a\r\nb\rc\nd\n\r") << QStringList { "a", "b", "c", "d" } << QString();
    QTest::newRow("invisible lines")
            << QByteArray(u8"\u200B\n\uFEFF\uFEFF\n\u200D\u2060\n\x1B\x7F\n\u202E\n\u00A0\nИван\n")
            << QStringList { "Иван" } << QString();
    QTest::newRow("controls taken out")
            << QByteArray(u8"Ив\x1Bан\x7F\n\u202EПетрова\u202C Анна\nЛи\tМин\u0085Цзы\n"
                          u8"\U0001D11E\u200BМузыкант\n")
            << QStringList { "Иван", "Петрова Анна", "Ли Мин Цзы", u8"\U0001D11EМузыкант" }
            << QString();
    const char nul[] = "Иван\n\nАн\0на\n";
    QTest::newRow("NUL") << QByteArray(nul, sizeof nul - 1) << QStringList()
                         << QStringLiteral("в файле имён нулевой байт (строка 3)");
    QTest::newRow("not UTF-8 after CRLF")
            << QByteArray("a\r\n\r\nb\xFF\n") << QStringList()
            << QStringLiteral("файл имён не в кодировке UTF-8 (строка 3)");
    QTest::newRow("not UTF-8 after CR")
            << QByteArray("a\rb\r\rc\xC3") << QStringList()
            << QStringLiteral("файл имён не в кодировке UTF-8 (строка 4)");
    const QString longest(longestName, QChar(0x44F));
    QTest::newRow("longest name") << QByteArray("  ") + longest.toUtf8() + QByteArray(" \t\n")
                                  << QStringList { longest } << QString();
    QTest::newRow("too long") << QByteArray("a\n") + longest.toUtf8() + QByteArray("b\n")
                              << QStringList()
                              << QStringLiteral("в файле имён имя длиннее 100 знаков (строка 2)");
    const QByteArray mebibyte = QByteArray("a\n") + QByteArray(mostNamesBytes - 2, '\n');
    QTest::newRow("1 MiB") << mebibyte << QStringList { "a" } << QString();
    QTest::newRow("a byte more") << mebibyte + QByteArray("\n") << QStringList()
                                 << QStringLiteral("файл имён больше 1 МиБ");
    QTest::newRow("too many") << QByteArray("a\n").repeated(mostStudents + 1) << QStringList()
                              << QStringLiteral("в файле имён больше 500 имён");
    QStringList most;
    for (int i = 0; i < mostStudents; ++i)
        most.append(QStringLiteral("a"));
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

void tst_classvariants::namesFromAFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a list") << QString() << qint64(0) << QString();
    // Sparse: the size tells, and not a byte of it need be read.
    QTest::newRow("4 GiB") << QString() << (qint64(4) << 30)
                           << QStringLiteral("файл имён больше 1 МиБ");
    QTest::newRow("1 MiB and a byte")
            << QString() << qint64(mostNamesBytes + 1) << QStringLiteral("файл имён больше 1 МиБ");
    // Endless, and of no size: read only as far as shows it too large.
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << qint64(0)
                                   << QStringLiteral("файл имён больше 1 МиБ");
}

void tst_classvariants::namesFromAFile()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    QFETCH(QString, problem);
    QTemporaryFile list;
    if (path.isEmpty()) {
        QVERIFY(list.open());
        QVERIFY(list.write(u8"Иванов Иван\n") > 0);
        if (size > 0 && !list.resize(size))
            QSKIP("this file system cannot make the file that large");
        list.close();
        path = list.fileName();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ClassNames read = readClassNames(file);
    QCOMPARE(read.reason(), problem);
    QCOMPARE(read.names.isEmpty(), !problem.isEmpty());
    QVERIFY(file.pos() <= mostNamesBytes + 1);
    if (!file.isSequential() && !problem.isEmpty())
        QCOMPARE(file.pos(), qint64(0));
}

// Read back as Moodle's importer reads it: the category, then one cloze
// question a variant, its answers in the order of the CSV's columns.
void tst_classvariants::quizAgreesWithTheCsv()
{
    const QStringList names = { QStringLiteral("Иванов Иван"), QStringLiteral("{1:NUMERICAL:=1}"),
                                QStringLiteral("<b>Ли & Ко</b>") };
    const QVector<ClassVariant> variants = classVariants(2026, names);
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
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (xml.name() == QLatin1String("category")) {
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
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Relative to the bank the teacher imports into: no $course$ or other
    // context, which Moodle 5 would take for the course's shared bank.
    QCOMPARE(categories, QStringList { QStringLiteral("Криптосистема Пэйе/seed 2026") });
    QCOMPARE(titles,
             QStringList({ QStringLiteral("Вариант 1 — Иванов Иван"),
                           QStringLiteral("Вариант 2 — {1:NUMERICAL:=1}"),
                           QStringLiteral("Вариант 3 — <b>Ли & Ко</b>") }));
    QCOMPARE(texts.size(), rows.size());

    const QRegularExpression answer(QStringLiteral("\\{1:NUMERICAL:=(\\d+):0\\}"));
    for (int i = 0; i < rows.size(); ++i) {
        QStringList expected;
        for (const VariantColumn &column : variantColumns()) {
            if (column.task > 0)
                expected.append(QString::number(rows.at(i)[QLatin1String(column.csvName)]));
        }
        QStringList found;
        auto matches = answer.globalMatch(texts.at(i).first());
        while (matches.hasNext())
            found.append(matches.next().captured(1));
        QCOMPARE(found, expected);
        // The given numbers are in the text too, and a name is never markup.
        QVERIFY(texts.at(i).first().contains(
                QStringLiteral("C = %1").arg(rows.at(i)[QStringLiteral("C")])));
        QVERIFY(!texts.at(i).first().contains(QStringLiteral("<b>Ли")));
        // The code, as the CSV has it, for a student who opens it in the
        // program.
        QVERIFY(texts.at(i).first().contains(
                QStringLiteral("<br>Код варианта: %1</p>").arg(variants.at(i).code)));
        QCOMPARE(csvCodes(variantsCsv(variants)).value(i), variants.at(i).code);
        QVERIFY(texts.at(i).first().contains(QStringLiteral("<br>μ = {1:NUMERICAL:=")));
        // What the task sheet says of C and λ, as the sheet says it.
        QVERIFY2(texts.at(i).first().contains(
                         QStringLiteral("<p>C — шифртекст, полученный от отправителя с тем же "
                                        "открытым ключом (n, g). λ = НОК(p − 1, q − 1).</p>")),
                 qPrintable(texts.at(i).first()));
    }
}

void tst_classvariants::quizNamesFitMoodle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("questionName");
    const QString title = QStringLiteral("Вариант 2 — ");
    const int room = longestQuestionName - title.size();
    const QString fits(room, QLatin1Char('x'));
    QTest::newRow("fits") << fits << title + fits;
    const QString over = fits + QStringLiteral("yz");
    QTest::newRow("cut") << over << title + fits.left(room - 1) + QStringLiteral("…");
    // The cut would fall between the halves of 𝄞: it goes before it.
    const QString clef = QStringLiteral("\U0001D11E");
    const QString pair = QString(room - 2, QLatin1Char('x')) + clef + QStringLiteral("yz");
    QTest::newRow("before a surrogate pair")
            << pair << title + QString(room - 2, QLatin1Char('x')) + QStringLiteral("…");
}

// Moodle keeps 255 characters of a question's name: the name is cut, never
// the variant's number before it.
void tst_classvariants::quizNamesFitMoodle()
{
    QFETCH(QString, name);
    QFETCH(QString, questionName);
    const QVector<ClassVariant> variants =
            classVariants(9, QStringList { QStringLiteral("Ли"), name });
    QXmlStreamReader xml(moodleXml(9, variants));
    QStringList names;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("name")) {
            xml.readNextStartElement();
            names.append(xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(names, QStringList({ QStringLiteral("Вариант 1 — Ли"), questionName }));
    QVERIFY(names.last().size() <= longestQuestionName);
}

QTEST_APPLESS_MAIN(tst_classvariants)

#include "tst_classvariants.moc"

// Worked by hand: the value seed · 500 + number − 1 in base 31 over
// 2…9, A…Z without I, L and O, then the digit that makes the sum of the
// digits weighted 1 … 10 a multiple of 31.
void tst_classvariants::codesOfKnownNumbers_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    // 0: every digit 0, and so the check.
    QTest::newRow("seed 0, variant 1") << 0u << 1 << QStringLiteral("22222-22222");
    // 1: 9 · 1 = 9, and 10 · 27 = 270 = 31 · 9 − 9: the check is 27, W.
    QTest::newRow("seed 0, variant 2") << 0u << 2 << QStringLiteral("22222-2223W");
    // 500 = 16 · 31 + 4: digits 16 (J) and 4 (6); 8 · 16 + 9 · 4 = 164
    // = 31 · 5 + 9, as above: the check is W again.
    QTest::newRow("seed 1, variant 1") << 1u << 1 << QStringLiteral("22222-22J6W");
}

void tst_classvariants::codesOfKnownNumbers()
{
    QFETCH(uint, seed);
    QFETCH(int, number);
    QFETCH(QString, code);
    QCOMPARE(variantCode(seed, number), code);
}

// Every variant of a pack reads back from its code as its seed and number,
// and the variant the code names has the CSV row's numbers, with names or
// without.
void tst_classvariants::codesRoundTrip_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QStringList>("names");
    const auto count = [](int students) {
        QStringList names;
        for (int i = 0; i < students; ++i)
            names.append(QString());
        return names;
    };
    QTest::newRow("the README's pack") << 20894u << count(3);
    QTest::newRow("seed 0, 40 students") << 0u << count(40);
    QTest::newRow("the largest seed, 25 students") << 4294967295u << count(25);
    QTest::newRow("a names list") << 2026u
                                  << QStringList { QStringLiteral("Иванов Иван"),
                                                   QStringLiteral("Петрова Анна"),
                                                   QStringLiteral("Ли"),
                                                   QStringLiteral("Смирнов") };
}

void tst_classvariants::codesRoundTrip()
{
    QFETCH(uint, seed);
    QFETCH(QStringList, names);
    const QByteArray csv = variantsCsv(classVariants(seed, names));
    const QVector<Row> rows = unnamedRows(csv);
    const QStringList codes = csvCodes(csv);
    QCOMPARE(codes.size(), names.size());
    for (int i = 0; i < codes.size(); ++i) {
        const VariantCodeReading reading = readVariantCode(codes.at(i));
        QVERIFY2(reading.valid(), qPrintable(codes.at(i) + QLatin1Char(' ') + reading.verdict()));
        QCOMPARE(reading.seed, seed);
        QCOMPARE(reading.number, i + 1);
        QCOMPARE(reading.code, codes.at(i));
        const ClassVariant variant = codedVariant(reading);
        QCOMPARE(variant.number, i + 1);
        QCOMPARE(variant.code, codes.at(i));
        QCOMPARE(unnamedRows(variantsCsv({ variant })).value(0), rows.at(i));
    }
}

// Every character of a code turned into each of the other 30, and every two
// neighbours swapped, reads as no code: the check catches it.
void tst_classvariants::everySlipOfOneCharacterIsCaught()
{
    for (const auto &[seed, number] :
         { std::pair<uint, int>(0, 1), { 20894, 2 }, { 4294967295u, 500 }, { 123456789, 77 } }) {
        const QString code = variantCode(seed, number);
        QVERIFY(readVariantCode(code).valid());
        const QString characters = QString(code).remove(QLatin1Char('-'));
        QCOMPARE(characters.size(), variantCodeLength);
        for (int i = 0; i < characters.size(); ++i) {
            for (const char other : QByteArray(codeAlphabet)) {
                if (characters.at(i) == QLatin1Char(other))
                    continue;
                QString slip = characters;
                slip[i] = QLatin1Char(other);
                QVERIFY2(!readVariantCode(slip).valid(),
                         qPrintable(code + QLatin1String(" → ") + slip));
            }
            if (i + 1 < characters.size() && characters.at(i) != characters.at(i + 1)) {
                QString swapped = characters;
                swapped[i] = characters.at(i + 1);
                swapped[i + 1] = characters.at(i);
                QCOMPARE(readVariantCode(swapped).problem, VariantCodeReading::WrongCheck);
            }
        }
    }
}

// As a student types a code: small letters, Cyrillic look-alikes, spaces
// and hyphens anywhere are the code; a letter that no code has, a code too
// short or too long, are said as such.
void tst_classvariants::codesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("position");
    const QString code = variantCode(20894, 2);
    QTest::newRow("as printed") << code << int(VariantCodeReading::None) << 0;
    QTest::newRow("small letters, no hyphen")
            << code.toLower().remove(QLatin1Char('-')) << int(VariantCodeReading::None) << 0;
    QTest::newRow("spaced") << QStringLiteral("  ") + code.left(3) + QStringLiteral(" - ")
                    + code.mid(3) + QStringLiteral(" ")
                            << int(VariantCodeReading::None) << 0;
    QTest::newRow("empty") << QString() << int(VariantCodeReading::Empty) << 0;
    QTest::newRow("hyphen alone") << QStringLiteral(" - ") << int(VariantCodeReading::Empty) << 0;
    QTest::newRow("short") << code.left(7) << int(VariantCodeReading::TooShort) << 0;
    QTest::newRow("long") << code + QStringLiteral("2") << int(VariantCodeReading::TooLong) << 0;
    QTest::newRow("letter O") << QStringLiteral("22O22-22222")
                              << int(VariantCodeReading::UnusedCharacter) << 3;
    QTest::newRow("digit 0") << QStringLiteral("0") << int(VariantCodeReading::UnusedCharacter)
                             << 1;
    QTest::newRow("digit 1") << QStringLiteral("22222-2221")
                             << int(VariantCodeReading::UnusedCharacter) << 9;
    QTest::newRow("letter I") << QStringLiteral("i") << int(VariantCodeReading::UnusedCharacter)
                              << 1;
    QTest::newRow("letter L") << QStringLiteral("2L") << int(VariantCodeReading::UnusedCharacter)
                              << 2;
    QTest::newRow("Cyrillic Д") << QStringLiteral("22Д") << int(VariantCodeReading::UnusedCharacter)
                                << 3;
    QTest::newRow("check wrong") << QStringLiteral("22222-22223")
                                 << int(VariantCodeReading::WrongCheck) << 0;
    // Nine Z are beyond the last seed's last variant; of the 31 last
    // characters the one that passes the check is looked for below.
    QTest::newRow("beyond the last seed")
            << QStringLiteral("ZZZZZ-ZZZZ") << int(VariantCodeReading::NoSuchVariant) << 0;
}

void tst_classvariants::codesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, problem);
    QFETCH(int, position);
    if (problem == VariantCodeReading::NoSuchVariant) {
        QStringList passing;
        for (const char last : QByteArray(codeAlphabet)) {
            if (readVariantCode(typed + QLatin1Char(last)).problem
                != VariantCodeReading::WrongCheck)
                passing.append(typed + QLatin1Char(last));
        }
        QCOMPARE(passing.size(), 1);
        typed = passing.first();
    }
    const VariantCodeReading reading = readVariantCode(typed);
    QCOMPARE(int(reading.problem), problem);
    QCOMPARE(reading.position, position);
    QVERIFY(!reading.verdict().isEmpty());
    if (reading.valid()) {
        QCOMPARE(reading.code, variantCode(20894, 2));
        QCOMPARE(reading.seed, 20894u);
        QCOMPARE(reading.number, 2);
    }
}

// Seeds next to each other and far apart, every variant of each: no code
// stands for two variants. And the Russian layout's look-alike letters
// read as the Latin ones.
void tst_classvariants::codesOfTwoSeedsNeverCoincide()
{
    QSet<QString> codes;
    int written = 0;
    for (const uint seed : { 0u, 1u, 2u, 20894u, 20895u, 4294967294u, 4294967295u }) {
        for (int number = 1; number <= mostStudents; ++number) {
            codes.insert(variantCode(seed, number));
            ++written;
        }
    }
    QCOMPARE(codes.size(), written);

    // Find a code with letters the Russian layout has look-alikes of.
    const QString latin = QStringLiteral("ABEKMHPCTYX");
    const QString cyrillic = QStringLiteral("АВЕКМНРСТУХ");
    for (const QString &code : std::as_const(codes)) {
        QString russian = code;
        for (int i = 0; i < latin.size(); ++i)
            russian.replace(latin.at(i), cyrillic.at(i));
        if (russian == code)
            continue;
        const VariantCodeReading reading = readVariantCode(russian.toLower());
        QVERIFY2(reading.valid(), qPrintable(russian));
        QCOMPARE(reading.code, code);
        return;
    }
    QFAIL("no code with a letter of both layouts");
}

// The exercise set from a variant has the CSV row's numbers as its results,
// draws nothing, and says which numbers the student changed since.
void tst_classvariants::variantOpensInTheExercise()
{
    const QVector<ClassVariant> variants = classVariants(20894, 3);
    const Row row = unnamedRows(variantsCsv(variants)).at(1);
    Exercise exercise;
    exercise.setLambdaForm(LambdaForm::Totient);
    QCOMPARE(exercise.variantStanding().text(), QString());
    QSignalSpy changes(&exercise, &Exercise::changed);
    exercise.openVariant(variants.at(1));
    QCOMPARE(changes.count(), 1);

    const ExerciseResults &now = exercise.results();
    QCOMPARE(exercise.lambdaForm(), LambdaForm::Lcm);
    QVERIFY(now.generation.origin == KeyGeneration::Typed);
    QVERIFY(now.kTyped);
    QVERIFY(exercise.propertiesOpen());
    QVERIFY(now.cipher && now.decryption && now.first && now.second);
    const QVector<QPair<const char *, qint64>> shown = {
        { "p", now.p },
        { "q", now.q },
        { "g", now.generation.key.g },
        { "k", now.k },
        { "M", now.cipher->m },
        { "C", now.decryption->c },
        { "r", now.first->r },
        { "n", now.generation.key.n },
        { "lambda", now.generation.key.lambda },
        { "mu", now.generation.key.mu },
        { "PM", now.cipher->c },
        { "DC", now.decryption->decrypted },
        { "PMr", now.first->power },
        { "DPMr", now.first->left.decrypted },
        { "rM", now.first->right },
        { "PMC", now.second->product },
        { "DPMC", now.second->left.decrypted },
        { "MDC", now.second->right },
    };
    for (const auto &[column, value] : shown)
        QVERIFY2(row[QLatin1String(column)] == value, column);
    QCOMPARE(now.second->pm2, row["C"]);

    const Exercise::VariantStanding standing = exercise.variantStanding();
    QVERIFY(standing.holds());
    QCOMPARE(standing.text(),
             QStringLiteral("Вариант 2, код %1: числа в окне — числа этого варианта.")
                     .arg(variants.at(1).code));

    // Typed back to the sheet's number, a number is the sheet's again.
    exercise.setInput(Input::Message, int32_t(row["M"]) + 1);
    exercise.setLambdaForm(LambdaForm::Totient);
    exercise.setInput(Input::Pm2, std::nullopt);
    QCOMPARE(exercise.variantStanding().changed,
             QStringList({ QStringLiteral("λ (взято φ(n))"), QStringLiteral("M"),
                           QStringLiteral("P(m2)") }));
    QCOMPARE(exercise.variantStanding().text(),
             QStringLiteral("Числа в окне уже не те, что в варианте 2 (код %1): изменены λ "
                            "(взято φ(n)), M, P(m2).")
                     .arg(variants.at(1).code));
    exercise.setInput(Input::Message, int32_t(row["M"]));
    exercise.setLambdaForm(LambdaForm::Lcm);
    exercise.setInput(Input::Pm2, int32_t(row["C"]));
    QVERIFY(exercise.variantStanding().holds());
    // Another g for the same pair is another key; another p leaves the
    // sheet's key on screen, and its key another g.
    QVERIFY(exercise.setOwnNumbers(row["n"] + 1, std::nullopt));
    QCOMPARE(exercise.variantStanding().changed, QStringList { QStringLiteral("g") });
    QVERIFY(exercise.setOwnNumbers(row["g"], std::nullopt));
    QVERIFY(exercise.variantStanding().holds());
    exercise.setInput(Input::P, 31);
    QCOMPARE(exercise.variantStanding().changed, QStringList { QStringLiteral("p") });
    QVERIFY(exercise.setOwnNumbers(row["g"], std::nullopt));
    QCOMPARE(exercise.variantStanding().changed,
             QStringList({ QStringLiteral("p"), QStringLiteral("g") }));
}

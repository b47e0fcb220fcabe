#ifndef WORKINGTIPS_H
#define WORKINGTIPS_H

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

struct PaillierState;

// The tooltips of the result labels: how each value on screen arose, step by
// step with the numbers of the key in the record, for a student checking
// their own working. Each takes the record as it stands once the label has
// its new value.
class WorkingTips
{
    Q_DECLARE_TR_FUNCTIONS(WorkingTips)

public:
    // The g in the record and the draws refused before it, in order.
    static QString g(const PaillierState &key, const std::vector<int32_t> &refused);
    static QString publicKey(const PaillierState &key);
    static QString privateKey(const PaillierState &key);
    static QString k(const PaillierState &key);
    static QString cipherText(const PaillierState &key);
    static QString decryption(const PaillierState &key, int32_t cipherText);
    static QString firstPropertyLeft(const PaillierState &key);
    static QString firstPropertyRight(const PaillierState &key);
    static QString secondPropertyLeft(const PaillierState &key);
    static QString secondPropertyRight(const PaillierState &key);

    // A tooltip as a screen reader should read it: a power as ^, one line
    // for each line and each table row, no markup.
    static QString plainText(const QString &tip);
};

#endif // WORKINGTIPS_H

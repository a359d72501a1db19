#pragma once

#include <QString>

namespace bench {

// How many rows of each register an office holds at a scale, in percent of twenty years of
// a large office (100: 100,000 materials, 1,000,000 receipt lines, ...).
struct Sizes {
    qint64 groups, types, items;
    qint64 receipts, receiptLines, issues, issueLines;
    qint64 durableGroups, durableTypes, models, durableItems, durableReceipts;
    qint64 loans, notices;
    qint64 divisions, departments, staff, users, companies;
    qint64 sites, buildings;
};
Sizes sizesAt(int percent);

// The words that the timed run searches for: one in many material names, one in a few.
QString manyKey();
QString fewKey();
// The material names that hold fewKey(), whatever the scale.
constexpr int fewKeyItems = 12;

// Writes a new database file of an office at that scale, through the program's own schema:
// the same seed gives the same file. Stock on hand is what the receipts brought in less
// what the issues gave out; every numbered item's status agrees with the loans and repairs
// that name it. False with the reason in *error.
bool generate(const QString& path, int percent, quint64 seed, QString* error);

} // namespace bench

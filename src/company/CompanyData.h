#pragma once

#include <vector>

#include "company/banks/BanksData.h"
#include "company/books/BooksData.h"
#include "company/challenges/ChalengeData.h"
#include "company/market/MarketData.h"
#include "company/problems/ProblemTemplate.h"
#include "company/storms/CyclonData.h"
#include "company/storms/StormsData.h"

namespace airline {

/// Everything the company's components are set up from.
struct CompanyData {
    BooksData books;
    BanksData banks;
    MarketData market;
    StormsData storms;

    // These three are long enough to have files of their own.
    std::vector<ProblemTemplate> problems;
    std::vector<ChalengeData> challenges;
    std::vector<CyclonData> tracks;

    void Fields(auto& field) {
        field("books", books);
        field("banks", banks);
        field("market", market);
        field("storms", storms);
    }
};

}  // namespace airline

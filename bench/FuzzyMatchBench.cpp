// Fuzzy question search in a bank of 100 000 questions: the starter bank's questions among
// generated ones, searched for as recognised text would come (misread, cut short, with an extra or
// a missing character) and for questions the bank does not hold. Also the index's first build,
// which the first search after a load pays.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "GeneratedBank.h"
#include "core/exam/QuestionBank.h"
#include "core/exam/QuestionStore.h"

using namespace zicalc;

namespace {

constexpr std::size_t kQuestions = 100000;

std::vector<QuestionRecord> StarterQuestions()
{
    std::optional<QuestionFileRead> read = ReadQuestionFile(ZICALC_STARTER_BANK);
    if (!read || read->content.records.empty()) {
        std::abort();
    }
    return std::move(read->content.records);
}

// The starter bank spread through the generated questions.
std::vector<QuestionRecord> BenchBank()
{
    std::vector<QuestionRecord> records = GenerateQuestions(kQuestions, 7);
    const std::vector<QuestionRecord> starter = StarterQuestions();
    for (std::size_t k = 0; k < starter.size(); ++k) {
        records[k * (kQuestions / starter.size())] = starter[k];
    }
    return records;
}

// Resident memory of this process in MB.
double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double indexMb = 0;  // what the index added to the resident memory

const QuestionBank& Bank()
{
    static const QuestionBank* bank = [] {
        auto* b = new QuestionBank;
        b->Assign(BenchBank());
        const double before = ResidentMb();
        b->PrepareSimilarSearch();  // the index is built here, not in the timed loop
        indexMb = ResidentMb() - before;
        return b;
    }();
    return *bank;
}

// Recognised forms of starter questions: a misread (内 for 门, 己 for 已), half-width
// punctuation, a character lost or added, the end cut off; then questions the bank lacks.
const std::vector<std::string> kFound{
    "孙悟空的如意金箍棒原本是哪里的宝物?",
    "孙悟空最初拜准为师学艺？",
    "唐僧出家前俗家姓什么",
    "猪八戒被贬下凡之前在天庭任什么职",
    "唐僧所骑的白龙马原本是是谁？",
    "孙悟空被如来压在哪座山下五",
    "峨眉山是哪位菩萨的道埸？",
    "名曲<十面埋伏>是用哪种乐器演奏的?",
};
const std::vector<std::string> kMissing{
    "长城最东端的关口叫什么？",
    "围棋棋盘共有多少个交叉点？",
    "清明节通常在公历几月几日？",
};

void Search(benchmark::State& state, const std::vector<std::string>& texts)
{
    const QuestionBank& bank = Bank();
    std::size_t i = 0;
    std::size_t close = 0;
    for (auto _ : state) {
        const FuzzyRanking ranking = bank.RankSimilarQuestions(texts[i % texts.size()]);
        close += ranking.verdict == FuzzyVerdict::Close ? 1 : 0;
        benchmark::DoNotOptimize(ranking.candidates.data());
        ++i;
    }
    state.counters["close"] = static_cast<double>(close) / static_cast<double>(i);
    state.counters["index_MB"] = indexMb;
}

void BM_FuzzySearchFound(benchmark::State& state)
{
    Search(state, kFound);
}
void BM_FuzzySearchMissing(benchmark::State& state)
{
    Search(state, kMissing);
}
// Nothing but the bank's commonest bigrams: the longest posting lists there are.
void BM_FuzzySearchCommonWords(benchmark::State& state)
{
    Search(state, {"是什么的是谁是哪一年叫什么"});
}

// The first search after a load: the index made over the whole bank.
void BM_FuzzyIndexBuild(benchmark::State& state)
{
    const std::vector<QuestionRecord> records = BenchBank();
    for (auto _ : state) {
        state.PauseTiming();
        QuestionBank bank;
        bank.Assign(records);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bank.RankSimilarQuestions("孙悟空"));
        state.PauseTiming();
        bank = QuestionBank();
        state.ResumeTiming();
    }
}

// An edit with the index made: the question's bigrams leave their lists and the new ones join.
void BM_FuzzyIndexEdit(benchmark::State& state)
{
    QuestionBank bank;
    bank.Assign(BenchBank());
    bank.PrepareSimilarSearch();
    std::size_t k = 0;
    for (auto _ : state) {
        QuestionRecord r = bank.Record(k);
        r.question = r.question == "唐僧师徒共有几人？" ? "孙悟空的师父是谁？" : "唐僧师徒共有几人？";
        bank.Set(k, std::move(r));
        k = (k + 7919) % bank.Count();
    }
}

}  // namespace

BENCHMARK(BM_FuzzySearchFound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzySearchMissing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzySearchCommonWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuzzyIndexBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FuzzyIndexEdit)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

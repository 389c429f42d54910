/*
 * Builds a deterministic bank of invented question records from the starter bank's phrase pool,
 * length counts and common endings. Generator owns a single mt19937, and every draw (length,
 * ending, quoting, phrase offsets, answers) comes from it in turn, so the sequence of calls fixes
 * the output for a seed. Question assembles a body of short pool phrases up to a drawn length,
 * adds an optional ending and a full-width question mark. GenerateQuestions then encodes each text
 * to UTF-8 and fills the records.
 */
#include "GeneratedBank.h"

#include <array>
#include <random>
#include <string_view>

namespace zicalc {

namespace {

// The starter bank's question texts with their punctuation turned into '|': phrases are cut from
// these, so the generated questions use the bank's characters with their frequencies and bigrams.
constexpr std::u32string_view kPhrasePool =
    U"孙悟空的如意金箍棒原本是哪里的宝物|孙悟空最初拜谁为师学艺|唐僧出家前俗家姓什么|猪八戒被贬下凡"
    U"之前在天庭任什么职|沙僧被贬之前在天庭任什么职|唐僧所骑的白龙马原本是谁|孙悟空第一次上天庭被封"
    U"为什么官|孙悟空被如来压在哪座山下五百年|唐僧师徒向铁扇公主借芭蕉扇是为了过哪座山|取经成功后孙"
    U"悟空被封为什么|孙悟空一个筋斗能翻多远|红孩儿的父亲是谁|古代的一个时辰相当于现在的多少小时|子"
    U"时指的是夜里哪一段时间|天干一共有几个|地支一共有几个|干支纪年一甲子是多少年|科举殿试第一名称"
    U"为什么|科举殿试第二名称为什么|科举殿试第三名称为什么|古人说的|而立之年|指多少岁|古人说的|"
    U"不惑之年|指多少岁|农历每月初一古称什么|农历每月十五|月圆之日|古称什么|佛教的创始人是谁|道"
    U"教尊奉谁为道祖|道德经|的作者是谁|佛教所说|四大皆空|中的四大指什么|僧人双手掌心相对合在胸前"
    U"行礼称为什么|五台山是哪位菩萨的道场|普陀山是哪位菩萨的道场|九华山是哪位菩萨的道场|峨眉山是哪"
    U"位菩萨的道场|道士修行居住的地方通常叫什么|寺院里常说的|晨钟暮鼓|是怎样报时|太极图中的黑白两"
    U"部分代表什么|唐太宗的姓名是什么|玄奘西行取经发生在哪个朝代|记述玄奘西行见闻的地理著作是哪一部"
    U"|秦始皇统一六国是在哪一年|中国历史上正式称帝的女皇帝是谁|唐朝的都城是哪里|东汉时改进造纸术的"
    U"是谁|北宋时发明活字印刷术的是谁|贞观之治|出现在哪位皇帝在位时|张骞出使西域是在哪个朝代|主持"
    U"修建都江堰的是谁|郑和下西洋是在哪个朝代|古代五音是宫|商|角|徵和什么|标准围棋棋盘纵横各有多"
    U"少道线|中国象棋里的|马|怎样走|中国象棋里的|相|或|象|怎样走|中国象棋棋盘中间分隔双方的地"
    U"带叫什么|古琴通常有几根弦|现在常见的古筝有多少根弦|二胡有几根弦|名曲|十面埋伏|是用哪种乐器"
    U"演奏的|二胡名曲|二泉映月|的作者是谁|中国象棋开局时一方有几个兵或卒|按现行围棋规则哪一方先行"
    U"|西湖龙井属于哪一类茶|铁观音属于哪一类茶|普洱熟茶属于哪一类茶|被后人尊为|茶圣|的是谁|陆羽"
    U"所著的茶学专著叫什么|传说中酿酒的始祖是谁|本草纲目|的作者是谁|被后世尊为|医圣|的是谁|被后"
    U"世尊为|药王|的唐代医家是谁|传说中|尝百草|的是谁|中药枸杞子用的是植物的哪一部分|绍兴酒属于"
    U"哪一类酒|景德镇以出产什么闻名|宣纸的主要产地在今天哪个省|下面哪一项不属于中国古代四大发明|唐"
    U"三彩是哪一类器物|苏绣|湘绣|粤绣和哪一种合称四大名绣|景泰蓝的工艺全称是什么|紫砂壶以哪里出产"
    U"的最为有名|文房四宝|是笔|墨|纸和什么|湖笔出产于今天哪个省|徽墨出产于今天哪个省|端砚出产于"
    U"今天哪个省|青铜的主要成分是铜和什么|被后人尊为|书圣|的是谁|兰亭集序|是谁的书法名作|颜筋柳"
    U"骨|中的|柳|指的是谁|清明上河图|的作者是谁|被后人尊为|画圣|的唐代画家是谁|以画奔马闻名的"
    U"现代画家是谁|以画虾闻名的现代画家是谁|被称为|草圣|的唐代书法家是谁|富春山居图|的作者是谁|"
    U"只用墨色浓淡来作画的中国画叫什么|宋徽宗独创的书法字体叫什么|篆|隶|楷|行和哪一种合称五种书体"
    U"|床前明月光|的下一句是什么|静夜思|的作者是谁|春眠不觉晓|出自谁的诗|谁知盘中餐|的下一句是"
    U"什么|被后人称为|诗圣|的是谁|被后人称为|诗仙|的是谁|但愿人长久|的下一句是什么|明月几时有"
    U"|把酒问青天|出自哪位词人|对联上联的最后一个字一般用什么声调|面对大门贴春联时上联一般贴在哪一"
    U"边|海内存知己|的下一句是什么|欲穷千里目|的下一句是什么|北半球一年中白天最长的节气是哪一个|"
    U"端午节是农历哪一天|重阳节是农历哪一天|中秋节的传统食品是什么|端午节的传统食品是什么|十二生肖"
    U"中排在第一位的是什么|十二生肖中排在第五位的是什么|中国最长的河流是哪一条|中国面积最大的省级行"
    U"政区是哪一个|五岳中的东岳是哪座山|五岳中的西岳是哪座山|现行市制中一斤等于多少两";

// Question lengths of the starter bank (characters before the question mark): length, count.
constexpr std::array<std::pair<std::size_t, std::size_t>, 15> kLengths{{
    {7, 1},
    {8, 2},
    {9, 5},
    {10, 6},
    {11, 14},
    {12, 18},
    {13, 19},
    {14, 9},
    {15, 12},
    {16, 10},
    {17, 9},
    {18, 10},
    {19, 3},
    {20, 1},
    {21, 1},
}};

// The starter bank's commonest endings; they make the long posting lists a real bank has.
constexpr std::array<std::u32string_view, 14> kEndings{
    U"是什么",   U"是谁",   U"的是谁", U"叫什么",   U"是哪里", U"哪个省", U"哪座山",
    U"哪个朝代", U"有几个", U"是多少", U"是哪一年", U"哪一天", U"称什么", U"指什么",
};

// Every method draws from the same engine, so adding, removing or reordering a draw changes every
// question generated after it for a given seed.
class Generator final {
public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // An unbiased-enough draw below n, the same on every standard library (mt19937 is fixed by
    // the standard, the distributions are not).
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    // A phrase of `length` characters from the pool, not across a '|'.
    std::u32string_view Phrase(std::size_t length)
    {
        for (;;) {
            // The offset stays below size minus length, so the slice always fits whole and substr
            // never truncates it.
            const std::size_t at = Below(kPhrasePool.size() - length);
            const std::u32string_view phrase = kPhrasePool.substr(at, length);
            // A slice crossing a '|' would join the ends of two questions, so it is dropped and a
            // new offset drawn; the loop repeats until a clean slice is found.
            if (phrase.find(U'|') == std::u32string_view::npos) {
                return phrase;
            }
        }
    }

    std::size_t PhraseLength()
    {
        // Draws 0–4 give 2 characters, 5–7 give 3, and 8–9 give 4: a 50/30/20 split.
        const std::size_t r = Below(10);
        return r < 5 ? 2 : r < 8 ? 3 : 4;
    }

    // A weighted draw over kLengths, whose counts sum to 120. For example, r = 10 passes 1, 2 and
    // 5 (leaving 2), then 2 < 6 returns length 10.
    std::size_t QuestionLength()
    {
        std::size_t total = 0;
        for (const auto& [length, count] : kLengths) {
            total += count;
        }
        std::size_t r = Below(total);
        for (const auto& [length, count] : kLengths) {
            if (r < count) {
                return length;
            }
            r -= count;
        }
        // Not reached while r is below the total; it only keeps the function returning a value.
        return kLengths.back().first;
    }

    std::u32string Question()
    {
        const std::size_t length = QuestionLength();
        std::u32string_view ending;
        // Six draws in ten end with one of the common endings; the rest are built only from
        // phrases.
        if (Below(10) < 6) {
            ending = kEndings[Below(kEndings.size())];
        }
        std::u32string body;
        const bool quoted = Below(10) == 0;
        // Sizes are counted in characters, since body holds char32_t. The smallest length is 7 and
        // the longest ending is 4 characters, so the first phrase always has room for at least 3.
        while (body.size() + ending.size() < length) {
            const std::size_t room = length - ending.size() - body.size();
            // With one character of room, the minimum of 2 still cuts a phrase, so the body can
            // run one character past the target. A quoted first phrase adds its two marks, so it
            // can run up to two characters past.
            const std::u32string_view phrase = Phrase(std::min(PhraseLength(), std::max<std::size_t>(room, 2)));
            // Now and then a quoted title or line, as the bank quotes poems and names.
            if (quoted && body.size() == 0) {
                body += U"“";
                body += phrase;
                body += U"”";
            } else {
                body += phrase;
            }
        }
        body += ending;
        body += U"？";
        return body;
    }

    std::u32string Answer() { return std::u32string(Phrase(PhraseLength())); }

private:
    std::mt19937 random_;
};

// Encodes each code point by range into 1–4 bytes. For example, U+4E2D becomes E4 B8 AD. The
// reservation assumes three bytes per character, which suits CJK text.
std::string Utf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

std::vector<QuestionRecord> GenerateQuestions(std::size_t count, std::uint32_t seed)
{
    Generator generator(seed);
    std::vector<QuestionRecord> records;
    records.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        QuestionRecord r;
        r.id = std::to_string(k + 1);
        // Categories repeat in order: record k takes category k modulo the category count.
        r.category = std::string(kQuestionCategories[k % kQuestionCategories.size()]);
        // The question is drawn before the four answers; swapping these calls would change every
        // record for the same seed.
        r.question = Utf8(generator.Question());
        r.correct = Utf8(generator.Answer());
        r.wrong1 = Utf8(generator.Answer());
        r.wrong2 = Utf8(generator.Answer());
        r.wrong3 = Utf8(generator.Answer());
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace zicalc

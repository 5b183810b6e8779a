// Builder operations of the TABLES grammar: each turns the values of one phrase into the
// node shape the generator relies on. Argument kinds and types follow from the grammar
// and the token feed, so a mismatch is an internal check, never an input error.
#include "tbtrparsebuilder.h"

#include <initializer_list>

#include "internalcheck.h"
#include "tbtrtablescommand.h"

namespace {
// A token taken out of a semantic value together with its grammar code. The code has to travel
// separately because releasing the token resets the value it came from. A null token means that an
// optional argument was absent.
struct TakenToken {
    std::unique_ptr<KOVAToken> token;
    int code = 0;
};

bool CodeIn(int code, std::initializer_list<int> codes) {
    // An empty list places no restriction on the code, so TOKEN_OF(v) or NODE_OF(v) without
    // further arguments tests only whether v holds a token or a node.
    if (codes.size() == 0) return true;
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Takes the token out of v (null or empty allowed only when optional).
TakenToken TakeToken(OpaqueValue* v, bool optional, std::initializer_list<int> codes,
                     const char* what, int line) {
    TakenToken taken;
    if (v == nullptr || OpaqueValue_IsEmpty(v)) {
        if (!optional) InternalCheckFailed(what, __FILE__, line);
        return taken;
    }
    // The kind is tested first because OpaqueValue_GetTbTokenType must not be called on a parse
    // node.
    if (!OpaqueValue_IsKOVAToken(v) || !CodeIn(OpaqueValue_GetTbTokenType(v), codes))
        InternalCheckFailed(what, __FILE__, line);
    // The code must be read before the release, which empties v and sets its code to 0.
    taken.code = OpaqueValue_GetTbTokenType(v);
    taken.token = OpaqueValue_ReleaseKOVAToken(v);
    return taken;
}

// The node counterpart of TakeToken. Ownership passes to the caller and v is left empty, so a
// builder's argument no longer holds the node afterwards. An absent optional node comes back as
// null.
std::unique_ptr<TbTrParseNode> TakeNode(OpaqueValue* v, bool optional,
                                        std::initializer_list<int> types, const char* what,
                                        int line) {
    if (v == nullptr || OpaqueValue_IsEmpty(v)) {
        if (!optional) InternalCheckFailed(what, __FILE__, line);
        return nullptr;
    }
    if (!OpaqueValue_IsParseNode(v) || !CodeIn(OpaqueValue_GetParseNodeType(v), types))
        InternalCheckFailed(what, __FILE__, line);
    return OpaqueValue_ReleaseParseNode(v);
}

// The macros name the broken expectation in the check's message.
#define TOKEN_OF(v, ...) TakeToken(v, false, {__VA_ARGS__}, #v " holds a token of " #__VA_ARGS__, __LINE__)
#define OPTIONAL_TOKEN_OF(v, ...) \
    TakeToken(v, true, {__VA_ARGS__}, #v " is empty or a token of " #__VA_ARGS__, __LINE__)
#define NODE_OF(v, ...) TakeNode(v, false, {__VA_ARGS__}, #v " holds a node of " #__VA_ARGS__, __LINE__)
#define OPTIONAL_NODE_OF(v, ...) \
    TakeNode(v, true, {__VA_ARGS__}, #v " is empty or a node of " #__VA_ARGS__, __LINE__)

// Wraps a node for the parser, and a null node becomes an empty value. OpaqueValue_Init must come
// first, because OpaqueValue_SetParseNode clears the old contents and would otherwise check and
// perhaps delete through uninitialized fields.
OpaqueValue Result(std::unique_ptr<TbTrParseNode> node) {
    OpaqueValue v;
    OpaqueValue_Init(&v);
    if (node) OpaqueValue_SetParseNode(&v, std::move(node));
    return v;
}

std::unique_ptr<TbTrParseNode> NewNode(int type) {
    return std::make_unique<TbTrParseNode>(type, nullptr);
}

// A keyword argument becomes a keyword node; the word as written is not kept.
std::unique_ptr<TbTrParseNode> KeywordNode(TakenToken keyword) {
    std::unique_ptr<TbTrParseNode> node = MakeKeywordNode(keyword.code, std::move(keyword.token));
    TBTR_CHECK(node != nullptr);
    return node;
}

// Shared shape of the subcommands that take a single keyword: the keyword node is the only child,
// and a node without children means that no keyword was given.
OpaqueValue NodeWithOptionalKeyword(int type, TakenToken keyword) {
    std::unique_ptr<TbTrParseNode> node = NewNode(type);
    if (keyword.token) node->AppendChild(KeywordNode(std::move(keyword)));
    return Result(std::move(node));
}

// Moves every slot of source, empty ones included, to the end of target.
void MoveSlots(TbTrParseNode& source, TbTrParseNode& target) {
    // Taking a child out with ReplaceChild leaves an empty slot behind instead of shortening
    // source, so the index and the child count stay steady during the loop. Keeping empty slots
    // matters where position carries meaning.
    for (std::uint32_t i = 0; i < source.GetChildCount(); ++i)
        target.AppendChild(source.ReplaceChild(i, nullptr));
}

std::unique_ptr<TbTrParseNode> VarNameNode(std::unique_ptr<KOVAToken> token) {
    std::unique_ptr<TbTrParseNode> node = MakeVarNameNode(std::move(token));
    TBTR_CHECK(node != nullptr);
    return node;
}

std::unique_ptr<TbTrParseNode> LiteralNode(std::unique_ptr<KOVAToken> token) {
    std::unique_ptr<TbTrParseNode> node = MakeLiteralNode(std::move(token));
    TBTR_CHECK(node != nullptr);
    return node;
}

// Builds the name node of a group or total, with the optional label as a literal in its slot 0.
// Without a label that slot is left as MakeVarNameNode made it.
std::unique_ptr<TbTrParseNode> GroupName(OpaqueValue* name, OpaqueValue* label) {
    std::unique_ptr<TbTrParseNode> node = VarNameNode(TOKEN_OF(name, SP_VARNAME).token);
    TakenToken text = OPTIONAL_TOKEN_OF(label, SP_SLITERAL);
    if (text.token) node->ReplaceChild(0, LiteralNode(std::move(text.token)));
    return node;
}

// An optional list node, created when the value is empty.
std::unique_ptr<TbTrParseNode> ListOrNew(OpaqueValue* list, int type, const char* what, int line) {
    std::unique_ptr<TbTrParseNode> node = TakeNode(list, true, {type}, what, line);
    return node ? std::move(node) : NewNode(type);
}
#define LIST_OF(v, type) ListOrNew(v, type, #v " is empty or a node of " #type, __LINE__)

// The node types that may stand as an operand or as a whole table dimension: the two operators, a
// variable, and the two keywords recognized by buildTableItem. SP_NONVARNAME is not among them.
bool IsTableExpressionType(int type) {
    return type == SP_PLUS || type == SP_GREATERTHAN || type == SP_VARNAME ||
           type == TB_STATISTICS || type == TB_LABELS;
}
}  // namespace

OpaqueValue buildAutolabel(OpaqueValue* settingKeyword) {
    return NodeWithOptionalKeyword(
        TB_AUTOLABEL, OPTIONAL_TOKEN_OF(settingKeyword, TB_DEFAULT, TB_ON, TB_OFF));
}

OpaqueValue buildBase(OpaqueValue* settingKeyword) {
    return NodeWithOptionalKeyword(
        TB_BASE, OPTIONAL_TOKEN_OF(settingKeyword, TB_ANSWERING, TB_QUALIFIED, SP_ALL));
}

OpaqueValue buildGbase(OpaqueValue* type) {
    return NodeWithOptionalKeyword(TB_GBASE, OPTIONAL_TOKEN_OF(type, TB_CASES, TB_RESPONSES));
}

// Unlike the other single-keyword subcommands, this one must have its keyword: an empty argument
// fails the check.
OpaqueValue buildMissing(OpaqueValue* settingKeyword) {
    return NodeWithOptionalKeyword(TB_MISSINGSUBCOM,
                                   TOKEN_OF(settingKeyword, TB_EXCLUDE, TB_INCLUDE));
}

OpaqueValue buildStringListSubcommand(OpaqueValue* stringList, int nodeType) {
    TBTR_CHECK(nodeType == TB_CAPTION || nodeType == TB_TITLE || nodeType == TB_CORNER);
    std::unique_ptr<TbTrParseNode> list = NODE_OF(stringList, TBI_GENERICLIST);
    std::unique_ptr<TbTrParseNode> node = NewNode(nodeType);
    // The strings become direct children of the subcommand node; the emptied list node is
    // destroyed on return.
    MoveSlots(*list, *node);
    return Result(std::move(node));
}

// Checks the finished settings list and passes it on unchanged. An empty argument gives an empty
// value, not a TB_FORMAT node without children.
OpaqueValue buildFormat(OpaqueValue* formatSettingList) {
    std::unique_ptr<TbTrParseNode> format = OPTIONAL_NODE_OF(formatSettingList, TB_FORMAT);
    if (!format) return Result(nullptr);
    // Two is the limit because appendFormatSetting keeps one slot for the fill literal and one
    // shared by ZERO and BLANK.
    TBTR_CHECK(format->GetChildCount() <= 2);
    bool zero = false, blank = false;
    for (std::uint32_t i = 0; i < format->GetChildCount(); ++i) {
        TbTrParseNode* setting = format->GetChild(i);
        TBTR_CHECK(setting != nullptr);
        int type = setting->GetNodeType();
        TBTR_CHECK(type == SP_SLITERAL || type == TB_ZERO || type == TB_BLANK);
        zero = zero || type == TB_ZERO;
        blank = blank || type == TB_BLANK;
    }
    TBTR_CHECK(!(zero && blank));
    return Result(std::move(format));
}

// Finds the slot that a new setting of this type has to replace, or -1 if there is none. ZERO and
// BLANK count as the same setting, so either one finds the other.
int findFormatSettingSlot(TbTrParseNode* formatNode, int type) {
    auto same = [](int a, int b) {
        bool aCells = a == TB_ZERO || a == TB_BLANK, bCells = b == TB_ZERO || b == TB_BLANK;
        return a == b || (aCells && bCells);
    };
    for (std::uint32_t i = 0; i < formatNode->GetChildCount(); ++i) {
        TbTrParseNode* setting = formatNode->GetChild(i);
        if (setting && same(setting->GetNodeType(), type)) return static_cast<int>(i);
    }
    return -1;
}

OpaqueValue appendFormatSetting(OpaqueValue* list, OpaqueValue* formatSetting) {
    std::unique_ptr<TbTrParseNode> format = LIST_OF(list, TB_FORMAT);
    std::unique_ptr<TbTrParseNode> setting =
        NODE_OF(formatSetting, SP_SLITERAL, TB_ZERO, TB_BLANK);
    // A later setting overrides an earlier one of its kind in place. For example, ZERO, then a
    // literal, then BLANK ends as two children, BLANK in slot 0 and the literal in slot 1.
    int slot = findFormatSettingSlot(format.get(), setting->GetNodeType());
    if (slot < 0)
        format->AppendChild(std::move(setting));
    else
        format->ReplaceChild(static_cast<std::uint32_t>(slot), std::move(setting));
    return Result(std::move(format));
}

OpaqueValue buildFormatSetting(OpaqueValue* settingKeyword, OpaqueValue* missFillChars) {
    TakenToken keyword = TOKEN_OF(settingKeyword, TB_BLANK, TB_ZERO, TB_MISSING);
    TakenToken fill = OPTIONAL_TOKEN_OF(missFillChars, SP_SLITERAL);
    // A fill literal stands for the whole setting: only its literal node is returned, and the
    // keyword token is dropped. Without a literal the keyword itself becomes the node.
    if (fill.token) return Result(LiteralNode(std::move(fill.token)));
    return Result(KeywordNode(std::move(keyword)));
}

namespace {
// FTOTAL and PTOTAL differ only in node type. The variables move out of their list and become
// direct children, whereas the group builders keep the list as a child.
OpaqueValue BuildTotal(int type, OpaqueValue* list) {
    std::unique_ptr<TbTrParseNode> vars = NODE_OF(list, TBI_VARLIST);
    std::unique_ptr<TbTrParseNode> node = NewNode(type);
    MoveSlots(*vars, *node);
    return Result(std::move(node));
}
}  // namespace

OpaqueValue buildFtotal(OpaqueValue* list) { return BuildTotal(TB_FTOTAL, list); }
OpaqueValue buildPtotal(OpaqueValue* list) { return BuildTotal(TB_PTOTAL, list); }

OpaqueValue appendTotalVarSpec(OpaqueValue* list, OpaqueValue* totalVarSpec) {
    std::unique_ptr<TbTrParseNode> vars = LIST_OF(list, TBI_VARLIST);
    vars->AppendChild(NODE_OF(totalVarSpec, SP_VARNAME));
    return Result(std::move(vars));
}

OpaqueValue buildTotalVarSpec(OpaqueValue* name, OpaqueValue* label) {
    return Result(GroupName(name, label));
}

// Child 0 is the group name with its optional label, child 1 the variable list, kept as a node of
// its own.
OpaqueValue buildMrgroup(OpaqueValue* name, OpaqueValue* label, OpaqueValue* variableSpecList) {
    std::unique_ptr<TbTrParseNode> node = NewNode(TB_MRGROUP);
    node->AppendChild(GroupName(name, label));
    node->AppendChild(NODE_OF(variableSpecList, TBI_VARLIST));
    return Result(std::move(node));
}

// Same layout as buildMrgroup, with the counted value added as child 2.
OpaqueValue buildMdgroup(OpaqueValue* name, OpaqueValue* label, OpaqueValue* variableSpecList,
                         OpaqueValue* value) {
    std::unique_ptr<TbTrParseNode> node = NewNode(TB_MDGROUP);
    node->AppendChild(GroupName(name, label));
    node->AppendChild(NODE_OF(variableSpecList, TBI_VARLIST));
    TakenToken counted = TOKEN_OF(value, SP_NUMBER, SP_SLITERAL);
    TBTR_CHECK(counted.token->GetType() == kNumber || counted.token->GetType() == kLiteral);
    // The token's own type, not its grammar code, decides between a number node and a literal
    // node.
    if (counted.token->GetType() == kNumber)
        node->AppendChild(MakeNumberNode(std::move(counted.token)));
    else
        node->AppendChild(LiteralNode(std::move(counted.token)));
    return Result(std::move(node));
}

// Reports through ok whether the list is free of ranges. A range is an input error and not an
// internal one, so ok becomes false but the node is still built and returned. An empty list leaves
// ok true.
OpaqueValue buildObservation(OpaqueValue* variableSpecList, bool& ok) {
    std::unique_ptr<TbTrParseNode> list = NODE_OF(variableSpecList, TBI_VARLIST);
    ok = true;
    for (std::uint32_t i = 0; i < list->GetChildCount(); ++i) {
        TbTrParseNode* item = list->GetChild(i);
        TBTR_CHECK(item != nullptr);
        if (item->GetNodeType() == TBI_VARRANGE) {
            ok = false;
            break;
        }
        TBTR_CHECK(item->GetNodeType() == SP_VARNAME);
    }
    std::unique_ptr<TbTrParseNode> node = NewNode(TB_OBSERVATION);
    node->AppendChild(std::move(list));
    return Result(std::move(node));
}

OpaqueValue buildStatistics(OpaqueValue* statFuncSpecWithWeightList) {
    return Result(NODE_OF(statFuncSpecWithWeightList, TB_STATISTICS));
}

// Collects the functions directly in a TB_STATISTICS node, so buildStatistics has only to check
// the type and pass it on.
OpaqueValue appendStatistic(OpaqueValue* statSubcommand, OpaqueValue* statFuncSpecWithWeight) {
    std::unique_ptr<TbTrParseNode> node = LIST_OF(statSubcommand, TB_STATISTICS);
    node->AppendChild(NODE_OF(statFuncSpecWithWeight, TBI_FULLSTATFUNCTION));
    return Result(std::move(node));
}

OpaqueValue applyWeight(OpaqueValue* statFuncSpec, OpaqueValue* unweightedKeyword) {
    std::unique_ptr<TbTrParseNode> spec = NODE_OF(statFuncSpec, TBI_FULLSTATFUNCTION);
    TakenToken keyword = OPTIONAL_TOKEN_OF(unweightedKeyword, TB_UNWEIGHTED);
    if (keyword.token) {
        // Slot 0 was reserved by buildStatFuncSpec and must still be empty, so the weight keyword
        // can be applied only once. Without the keyword the slot stays empty.
        TBTR_CHECK(spec->GetChildCount() >= 1 && spec->GetChild(0) == nullptr);
        spec->ReplaceChild(0, KeywordNode(std::move(keyword)));
    }
    return Result(std::move(spec));
}

OpaqueValue buildStatFuncSpec(OpaqueValue* statFunc, OpaqueValue* statFuncArgs,
                              OpaqueValue* baseVariablesList) {
    std::unique_ptr<TbTrParseNode> function = NODE_OF(statFunc, TBI_STATFUNCTION);
    std::unique_ptr<TbTrParseNode> args = OPTIONAL_NODE_OF(statFuncArgs, TBI_GENERICLIST);
    std::unique_ptr<TbTrParseNode> base = OPTIONAL_NODE_OF(baseVariablesList, TBI_VARLIST);
    // Base variables require an argument list. Without one they would land in slot 2, where the
    // arguments belong.
    TBTR_CHECK(args != nullptr || base == nullptr);
    std::unique_ptr<TbTrParseNode> node = NewNode(TBI_FULLSTATFUNCTION);
    // Reserves slot 0 for the keyword that applyWeight may add later. The function follows in slot
    // 1, then the arguments in slot 2 and the base variables in slot 3 if present.
    node->AppendChild(nullptr);
    node->AppendChild(std::move(function));
    if (args) node->AppendChild(std::move(args));
    if (base) node->AppendChild(std::move(base));
    return Result(std::move(node));
}

// The node keeps the function's name as its token. A numeric parameter becomes its only child, so
// a function written with 95 has one child and a function without a number has none.
OpaqueValue buildStatFunc(OpaqueValue* name, OpaqueValue* number) {
    auto node = std::make_unique<TbTrParseNode>(
        TBI_STATFUNCTION, TOKEN_OF(name, SP_VARNAME, SP_NONVARNAME).token);
    TakenToken parameter = OPTIONAL_TOKEN_OF(number, SP_NUMBER);
    if (parameter.token) node->AppendChild(MakeNumberNode(std::move(parameter.token)));
    return Result(std::move(node));
}

OpaqueValue buildStatFuncArgs(OpaqueValue* opVal) {
    std::unique_ptr<TbTrParseNode> args = NODE_OF(opVal, TBI_GENERICLIST, TBI_STATFUNCARG);
    // A list passes through as it is, while a single argument is wrapped in a new list. The
    // consumer of slot 2 in buildStatFuncSpec's node thus finds a list in both cases.
    if (args->GetNodeType() == TBI_GENERICLIST) return Result(std::move(args));
    std::unique_ptr<TbTrParseNode> list = NewNode(TBI_GENERICLIST);
    list->AppendChild(std::move(args));
    return Result(std::move(list));
}

// Makes an argument with three fixed slots: variable, format, label. Missing parts are appended as
// null so that the positions do not shift; the variable slot starts out empty and is filled by
// buildStatArgVarSpec.
OpaqueValue buildStatDisplaySpec(OpaqueValue* statFormat, OpaqueValue* strLiteral) {
    std::unique_ptr<TbTrParseNode> node = NewNode(TBI_STATFUNCARG);
    node->AppendChild(nullptr);
    node->AppendChild(OPTIONAL_NODE_OF(statFormat, TBI_FMT));
    TakenToken label = OPTIONAL_TOKEN_OF(strLiteral, SP_SLITERAL);
    node->AppendChild(label.token ? LiteralNode(std::move(label.token)) : nullptr);
    return Result(std::move(node));
}

OpaqueValue buildStatFormat(OpaqueValue* statFormatWord) {
    return Result(std::make_unique<TbTrParseNode>(
        TBI_FMT, TOKEN_OF(statFormatWord, SP_VARNAME, SP_NONVARNAME).token));
}

OpaqueValue buildStatArgVarSpec(OpaqueValue* varname, OpaqueValue* statDisplaySpec) {
    std::unique_ptr<KOVAToken> name = TOKEN_OF(varname, SP_VARNAME).token;
    OpaqueValue made;
    // A variable without display settings gets a spec with three empty slots, so the code below
    // handles both cases alike. The local value is assigned before it is used, and NODE_OF then
    // takes its node away.
    if (statDisplaySpec == nullptr || OpaqueValue_IsEmpty(statDisplaySpec)) {
        made = buildStatDisplaySpec(kEmpty, kEmpty);
        statDisplaySpec = &made;
    }
    std::unique_ptr<TbTrParseNode> spec = NODE_OF(statDisplaySpec, TBI_STATFUNCARG);
    // The variable slot must still be empty, otherwise the name would replace a variable that was
    // set before.
    TBTR_CHECK(spec->GetChildCount() == 3 && spec->GetChild(0) == nullptr);
    spec->ReplaceChild(0, VarNameNode(std::move(name)));
    return Result(std::move(spec));
}

OpaqueValue appendStatArgVarSpec(OpaqueValue* list, OpaqueValue* statArgVarSpec) {
    std::unique_ptr<TbTrParseNode> args = LIST_OF(list, TBI_GENERICLIST);
    args->AppendChild(NODE_OF(statArgVarSpec, TBI_STATFUNCARG));
    return Result(std::move(args));
}

OpaqueValue buildSort(OpaqueValue* directionKeyword, OpaqueValue* list) {
    std::unique_ptr<TbTrParseNode> sort = NODE_OF(list, TB_SORT);
    // Relies on appendSortVariable having reserved slot 0. With no direction keyword the slot
    // stays null and the sort variables still begin at index 1.
    TBTR_CHECK(sort->GetChildCount() >= 1 && sort->GetChild(0) == nullptr);
    TakenToken direction = OPTIONAL_TOKEN_OF(directionKeyword, TB_ASCENDING, TB_DESCENDING);
    if (direction.token) sort->ReplaceChild(0, KeywordNode(std::move(direction)));
    return Result(std::move(sort));
}

// Does not use LIST_OF, because a new sort node needs its direction slot before the first
// variable. Two variables therefore give three children: null, first, second.
OpaqueValue appendSortVariable(OpaqueValue* list, OpaqueValue* sortVariable) {
    std::unique_ptr<TbTrParseNode> sort = OPTIONAL_NODE_OF(list, TB_SORT);
    if (!sort) {
        // The direction slot exists from the start; buildSort only fills it.
        sort = NewNode(TB_SORT);
        sort->AppendChild(nullptr);
    }
    sort->AppendChild(NODE_OF(sortVariable, TBI_SORTVAR));
    return Result(std::move(sort));
}

// The variable name is kept as the node's own token and may carry any grammar code. The optional
// sort function is its only child.
OpaqueValue buildSortVariable(OpaqueValue* sortVarName, OpaqueValue* sortFunction) {
    auto node = std::make_unique<TbTrParseNode>(TBI_SORTVAR, TOKEN_OF(sortVarName).token);
    std::unique_ptr<TbTrParseNode> function = OPTIONAL_NODE_OF(sortFunction, TBI_SORTFUNCTION);
    if (function) node->AppendChild(std::move(function));
    return Result(std::move(node));
}

OpaqueValue buildSortFunction(OpaqueValue* sortFuncName, OpaqueValue* argVarName) {
    auto node = std::make_unique<TbTrParseNode>(TBI_SORTFUNCTION, TOKEN_OF(sortFuncName).token);
    TakenToken argument = OPTIONAL_TOKEN_OF(argVarName);
    if (argument.token) node->AppendChild(VarNameNode(std::move(argument.token)));
    return Result(std::move(node));
}

OpaqueValue buildTable(OpaqueValue* rows, OpaqueValue* columns, OpaqueValue* layers) {
    std::unique_ptr<TbTrParseNode> expressions[] = {
        OPTIONAL_NODE_OF(rows), OPTIONAL_NODE_OF(columns), OPTIONAL_NODE_OF(layers)};
    // Rows are required, and layers are allowed only together with columns. The children carry no
    // mark of their dimension, so position alone tells them apart: rows with layers but no columns
    // would read as rows and columns.
    TBTR_CHECK(expressions[0] != nullptr);
    TBTR_CHECK(expressions[1] != nullptr || expressions[2] == nullptr);
    std::unique_ptr<TbTrParseNode> table = NewNode(TB_TABLE);
    for (auto& expression : expressions) {
        if (!expression) continue;
        TBTR_CHECK(IsTableExpressionType(expression->GetNodeType()));
        table->AppendChild(std::move(expression));
    }
    return Result(std::move(table));
}

// A word that cannot be a variable name still gets a node holding its token, so that
// buildTableItem can test it for a keyword before rejecting it.
OpaqueValue buildTableVariable(OpaqueValue* name) {
    TakenToken word = TOKEN_OF(name, SP_VARNAME, SP_NONVARNAME);
    if (word.code == SP_VARNAME) return Result(VarNameNode(std::move(word.token)));
    return Result(std::make_unique<TbTrParseNode>(SP_NONVARNAME, std::move(word.token)));
}

OpaqueValue buildTableItem(OpaqueValue* tableItem, bool& ok) {
    std::unique_ptr<TbTrParseNode> node;
    // The item may arrive as a raw word or as a node already made by buildTableVariable. Both
    // paths end with a node whose token is the word as written.
    if (tableItem != nullptr && OpaqueValue_IsKOVAToken(tableItem)) {
        OpaqueValue built = buildTableVariable(tableItem);
        node = OpaqueValue_ReleaseParseNode(&built);
    } else {
        node = NODE_OF(tableItem, SP_VARNAME, SP_NONVARNAME);
    }
    const KOVAToken* word = node->GetToken();
    TBTR_CHECK(word != nullptr);
    int keyword = 0;
    if (word->Compare("STATISTICS", 3, false) == 0)
        keyword = TB_STATISTICS;
    else if (word->Compare("LABELS", 3, false) == 0)
        keyword = TB_LABELS;
    // Keywords are tested before the node type, so a matching word becomes a keyword even if it
    // was fed as a variable name.
    if (keyword != 0) {
        ok = true;
        // The token is cloned because word still belongs to node, which is destroyed on return.
        return Result(MakeKeywordNode(keyword, word->Clone()));
    }
    // A word that is neither a keyword nor a variable name sets ok to false, but its node is still
    // returned to the caller.
    ok = node->GetNodeType() == SP_VARNAME;
    return Result(std::move(node));
}

void mergeTableOperand(std::unique_ptr<TbTrParseNode> operand, TbTrParseNode* target,
                       int mainType) {
    TBTR_CHECK(operand != nullptr && IsTableExpressionType(operand->GetNodeType()));
    // Flattens an operand that uses the same operator: adding B + C to a SP_PLUS node appends B
    // and C. An operand with the other operator, such as B > C, stays whole as one child, which
    // preserves the grouping.
    if (operand->GetNodeType() == mainType)
        MoveSlots(*operand, *target);
    else
        target->AppendChild(std::move(operand));
}

namespace {
OpaqueValue BuildOperation(int type, OpaqueValue* left, OpaqueValue* right) {
    // A chain of one operator grows in its own node: moving every operand so far into a new
    // node at each step would make a long chain quadratic in its length.
    std::unique_ptr<TbTrParseNode> node = NODE_OF(left);
    // Only a left operand of another type needs a new node. For A + B + C the first step makes a
    // node with A and B, and the second takes that same node as left and appends C.
    if (node == nullptr || node->GetNodeType() != type) {
        std::unique_ptr<TbTrParseNode> first = std::move(node);
        node = NewNode(type);
        mergeTableOperand(std::move(first), node.get(), type);
    }
    mergeTableOperand(NODE_OF(right), node.get(), type);
    return Result(std::move(node));
}
}  // namespace

OpaqueValue buildStack(OpaqueValue* left, OpaqueValue* right) {
    return BuildOperation(SP_PLUS, left, right);
}

OpaqueValue buildNest(OpaqueValue* left, OpaqueValue* right) {
    return BuildOperation(SP_GREATERTHAN, left, right);
}

OpaqueValue buildVariableSpec(OpaqueValue* variableName1, OpaqueValue* variableName2) {
    std::unique_ptr<KOVAToken> first = TOKEN_OF(variableName1).token;
    std::unique_ptr<KOVAToken> last = OPTIONAL_TOKEN_OF(variableName2).token;
    // Two names make a range node and a single name a plain variable node. These are the two types
    // that appendVariableSpec accepts.
    std::unique_ptr<TbTrParseNode> node = last ? MakeVarRangeNode(std::move(first), std::move(last))
                                               : MakeVarNameNode(std::move(first));
    TBTR_CHECK(node != nullptr);
    return Result(std::move(node));
}

OpaqueValue appendVariableSpec(OpaqueValue* list, OpaqueValue* variableSpec) {
    std::unique_ptr<TbTrParseNode> vars = LIST_OF(list, TBI_VARLIST);
    std::unique_ptr<TbTrParseNode> item = OPTIONAL_NODE_OF(variableSpec, SP_VARNAME, TBI_VARRANGE);
    // An empty item is skipped, but the list is returned all the same, and newly created if there
    // was none.
    if (item) vars->AppendChild(std::move(item));
    return Result(std::move(vars));
}

// Accepts a bare name token and turns it into a variable node itself, so lists built here contain
// no ranges.
OpaqueValue appendVariableName(OpaqueValue* list, OpaqueValue* variableName) {
    std::unique_ptr<TbTrParseNode> vars = LIST_OF(list, TBI_VARLIST);
    TakenToken name = OPTIONAL_TOKEN_OF(variableName, SP_VARNAME);
    if (name.token) vars->AppendChild(VarNameNode(std::move(name.token)));
    return Result(std::move(vars));
}

OpaqueValue appendStringLiteral(OpaqueValue* list, OpaqueValue* literal) {
    std::unique_ptr<TbTrParseNode> strings = LIST_OF(list, TBI_GENERICLIST);
    TakenToken text = OPTIONAL_TOKEN_OF(literal, SP_SLITERAL);
    if (text.token) strings->AppendChild(LiteralNode(std::move(text.token)));
    return Result(std::move(strings));
}

// Takes a node of any type. An empty value, such as buildFormat returns for a FORMAT without
// settings, adds nothing to the list.
OpaqueValue appendSubcommand(OpaqueValue* list, OpaqueValue* item) {
    std::unique_ptr<TbTrParseNode> items = LIST_OF(list, TBI_GENERICLIST);
    std::unique_ptr<TbTrParseNode> node = OPTIONAL_NODE_OF(item);
    if (node) items->AppendChild(std::move(node));
    return Result(std::move(items));
}

OpaqueValue appendTableGroup(OpaqueValue* list, OpaqueValue* item) {
    return appendSubcommand(list, item);
}

// Child 0 is the table and the local subcommands follow directly as children 1 and up. With no
// local subcommands the group has just one child.
OpaqueValue buildTableGroup(OpaqueValue* table, OpaqueValue* localSubcommandList) {
    std::unique_ptr<TbTrParseNode> group = NewNode(TBI_GENERICLIST);
    group->AppendChild(NODE_OF(table, TB_TABLE));
    std::unique_ptr<TbTrParseNode> locals = OPTIONAL_NODE_OF(localSubcommandList, TBI_GENERICLIST);
    if (locals) MoveSlots(*locals, *group);
    return Result(std::move(group));
}

// Assembles the whole tree: child 0 is the group of global subcommands, which must be present even
// if it has no children, and each later child is one table group. Two tables thus give a root with
// three children.
OpaqueValue buildTablesCommand(OpaqueValue* globalGroup, OpaqueValue* tableGroupList) {
    std::unique_ptr<TbTrParseNode> root = NewNode(TBI_GENERICLIST);
    root->AppendChild(NODE_OF(globalGroup, TBI_GENERICLIST));
    std::unique_ptr<TbTrParseNode> groups = NODE_OF(tableGroupList, TBI_GENERICLIST);
    MoveSlots(*groups, *root);
    // The tree goes to the command object and not into the semantic value, so the parser gets an
    // empty result and has nothing left to destroy.
    TheTablesCommand().SetParseTree(std::move(root));
    return Result(nullptr);
}

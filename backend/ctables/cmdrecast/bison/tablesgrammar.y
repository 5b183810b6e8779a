/* The grammar of the TABLES command. Actions only call builder and report operations;
   every owning value has a destructor so nothing leaks when symbols are discarded. */

%code requires {
#include "opaquevalue.h"
#include "tbtrtablescommand.h"
/* The stacks are copied bitwise when they grow: both types are plain structs. */
#define YYSTYPE_IS_TRIVIAL 1
#define YYLTYPE_IS_TRIVIAL 1
}

%code {
#include "tablesparse.h"
#include "tbtrparsebuilder.h"
#include "tbtrparsereports.h"
#include "tbtryylex.h"

/* 200 entries to start with, doubling up to 10000: deep nesting ends in exhaustion. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

/* The bitwise copies the parser leaves behind never own anything: an action hands each
   right-hand value to a builder, moves it into $$, or clears it. */
#define DISCARD_LOOKAHEAD()                                  \
    do {                                                     \
        if (yychar != TOK_YYEMPTY) OpaqueValue_Clear(&yylval); \
        yyclearin;                                           \
    } while (0)

/* A rejected phrase: record why, release the result built so far, stop. */
#define REJECT_UNLESS(ok, code, result, location) \
    do {                                          \
        if (!(ok)) {                              \
            reportSubcommandError(code, location); \
            OpaqueValue_Clear(&(result));         \
            YYABORT;                              \
        }                                         \
    } while (0)
}

%define api.pure
%define api.value.type {OpaqueValue}
%define api.location.type {TbTrLocation}
%define api.token.prefix {TOK_}
%locations
%expect 2

%destructor { OpaqueValue_Clear(&$$); } <>

/* Terminals, numbered as the node codes of the parse tree. */
%token SP_SLITERAL 257 SP_NUMBER 258 SP_NONVARNAME 259 SP_VARNAME 260
%token SP_PLUS 261 SP_GREATERTHAN 262 SP_SLASH 263 SP_COLON 264 SP_LPAREN 265 SP_RPAREN 266
%token SP_BY 267 SP_TO 268 TB_BREAK 269 TB_LABELS 270 SP_OTHEROP 271 TB_UNWEIGHTED 272
%token TB_AUTOLABEL 273 TB_BASE 274 TB_GBASE 275 TB_MISSING 276 TB_MISSINGSUBCOM 277
%token TB_DEFAULT 278 TB_ON 279 TB_OFF 280 TB_ANSWERING 281 TB_QUALIFIED 282 SP_ALL 283
%token TB_CASES 284 TB_RESPONSES 285 TB_INCLUDE 286 TB_EXCLUDE 287 TB_BLANK 288 TB_ZERO 289
%token TB_FORMAT 290 TB_FTOTAL 291 TB_PTOTAL 292 TB_MRGROUP 293 TB_MDGROUP 294 TB_SORT 295
%token TB_ASCENDING 296 TB_DESCENDING 297 TB_CAPTION 298 TB_TITLE 299 TB_CORNER 300
%token TB_STATISTICS 301 TB_TABLE 302 TB_OBSERVATION 303 TB_UNKNOWNSUBCOM 304
%token TB_BOXCHARS 305 TB_CONTINUED 306 TB_FONTCHARS 307 TB_FOOTNOTE 308 TB_INDEX 309
%token TB_PFOOTNOTE 310 TB_PTITLE 311 TB_TFOOTNOTE 312 TB_WRITE 313 TB_ANYSUBCOMTOKEN 314

/* Nesting binds more tightly than stacking; both group to the left. */
%left SP_PLUS
%left SP_GREATERTHAN

%start start

%%

/* ---- The command: global subcommands, then table groups ---------------------------- */

start
    : globalGroup tableGroupList        { $$ = buildTablesCommand(&$1, &$2); }
    | error                             { reportGenericError(yylloc); YYABORT; }
    ;

globalGroup
    : %empty                            { $$ = appendSubcommand(kEmpty, kEmpty); }
    | globalGroup globalSubcommand      { $$ = appendSubcommand(&$1, &$2); }
    ;

globalSubcommand
    : autolabel                         { $$ = $1; }
    | base                              { $$ = $1; }
    | ftotal                            { $$ = $1; }
    | ptotal                            { $$ = $1; }
    | gbase                             { $$ = $1; }
    | mdgroup                           { $$ = $1; }
    | mrgroup                           { $$ = $1; }
    | missing                           { $$ = $1; }
    | observation                       { $$ = $1; }
    | format                            { $$ = $1; }
    | TB_BOXCHARS craplist      { reportObsoleteSubcommand(TB_BOXCHARS); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_CONTINUED craplist     { reportObsoleteSubcommand(TB_CONTINUED); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_TFOOTNOTE craplist     { reportObsoleteSubcommand(TB_TFOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_FONTCHARS craplist     { reportObsoleteSubcommand(TB_FONTCHARS); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_FOOTNOTE craplist      { reportObsoleteSubcommand(TB_FOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_INDEX craplist         { reportObsoleteSubcommand(TB_INDEX); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_PFOOTNOTE craplist     { reportObsoleteSubcommand(TB_PFOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_PTITLE craplist        { reportObsoleteSubcommand(TB_PTITLE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_WRITE craplist         { reportObsoleteSubcommand(TB_WRITE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_UNKNOWNSUBCOM craplist { reportUnknownSubcommand(&$1); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    ;

tableGroupList
    : tableGroup                        { $$ = appendTableGroup(kEmpty, &$1); }
    | tableGroupList tableGroup         { $$ = appendTableGroup(&$1, &$2); }
    ;

tableGroup
    : table localSubcommandList         { $$ = buildTableGroup(&$1, &$2); }
    ;

localSubcommandList
    : %empty                            { $$ = appendSubcommand(kEmpty, kEmpty); }
    | localSubcommandList localSubcommand { $$ = appendSubcommand(&$1, &$2); }
    ;

localSubcommand
    : caption                           { $$ = $1; }
    | corner                            { $$ = $1; }
    | sort                              { $$ = $1; }
    | statistics                        { $$ = $1; }
    | title                             { $$ = $1; }
    | TB_BOXCHARS craplist      { reportObsoleteSubcommand(TB_BOXCHARS); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_CONTINUED craplist     { reportObsoleteSubcommand(TB_CONTINUED); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_TFOOTNOTE craplist     { reportObsoleteSubcommand(TB_TFOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_FONTCHARS craplist     { reportObsoleteSubcommand(TB_FONTCHARS); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_FOOTNOTE craplist      { reportObsoleteSubcommand(TB_FOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_INDEX craplist         { reportObsoleteSubcommand(TB_INDEX); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_PFOOTNOTE craplist     { reportObsoleteSubcommand(TB_PFOOTNOTE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_PTITLE craplist        { reportObsoleteSubcommand(TB_PTITLE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_WRITE craplist         { reportObsoleteSubcommand(TB_WRITE); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    | TB_UNKNOWNSUBCOM craplist { reportUnknownSubcommand(&$1); OpaqueValue_Clear(&$1, &$2); OpaqueValue_Init(&$$); }
    ;

/* ---- Global subcommands ------------------------------------------------------------ */

autolabel
    : TB_AUTOLABEL                      { $$ = buildAutolabel(kEmpty); OpaqueValue_Clear(&$1); }
    | TB_AUTOLABEL TB_DEFAULT           { $$ = buildAutolabel(&$2); OpaqueValue_Clear(&$1); }
    | TB_AUTOLABEL TB_ON                { $$ = buildAutolabel(&$2); OpaqueValue_Clear(&$1); }
    | TB_AUTOLABEL TB_OFF               { $$ = buildAutolabel(&$2); OpaqueValue_Clear(&$1); }
    | TB_AUTOLABEL error                { reportSubcommandArgumentError(TB_AUTOLABEL, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

base
    : TB_BASE                           { $$ = buildBase(kEmpty); OpaqueValue_Clear(&$1); }
    | TB_BASE TB_ANSWERING              { $$ = buildBase(&$2); OpaqueValue_Clear(&$1); }
    | TB_BASE TB_QUALIFIED              { $$ = buildBase(&$2); OpaqueValue_Clear(&$1); }
    | TB_BASE SP_ALL                    { $$ = buildBase(&$2); OpaqueValue_Clear(&$1); }
    | TB_BASE error                     { reportSubcommandArgumentError(TB_BASE, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

/* ---- Local subcommands ------------------------------------------------------------- */

caption
    : TB_CAPTION strLiteralList         { $$ = buildStringListSubcommand(&$2, TB_CAPTION); OpaqueValue_Clear(&$1); }
    | TB_CAPTION error                  { reportSubcommandArgumentError(TB_CAPTION, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

title
    : TB_TITLE strLiteralList           { $$ = buildStringListSubcommand(&$2, TB_TITLE); OpaqueValue_Clear(&$1); }
    | TB_TITLE error                    { reportSubcommandArgumentError(TB_TITLE, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

corner
    : TB_CORNER strLiteralList          { $$ = buildStringListSubcommand(&$2, TB_CORNER); OpaqueValue_Clear(&$1); }
    | TB_CORNER error                   { reportSubcommandArgumentError(TB_CORNER, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

/* ---- Global subcommands ------------------------------------------------------------ */

gbase
    : TB_GBASE                          { $$ = buildGbase(kEmpty); OpaqueValue_Clear(&$1); }
    | TB_GBASE TB_CASES                 { $$ = buildGbase(&$2); OpaqueValue_Clear(&$1); }
    | TB_GBASE TB_RESPONSES             { $$ = buildGbase(&$2); OpaqueValue_Clear(&$1); }
    | TB_GBASE error                    { reportSubcommandArgumentError(TB_GBASE, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

missing
    : TB_MISSINGSUBCOM TB_EXCLUDE       { $$ = buildMissing(&$2); OpaqueValue_Clear(&$1); }
    | TB_MISSINGSUBCOM TB_INCLUDE       { $$ = buildMissing(&$2); OpaqueValue_Clear(&$1); }
    | TB_MISSINGSUBCOM error            { reportSubcommandArgumentError(TB_MISSINGSUBCOM, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

/* The one recovery that goes on: an old-style FORMAT is ignored up to the next subcommand. */
format
    : TB_FORMAT                         { $$ = buildFormat(kEmpty); OpaqueValue_Clear(&$1); }
    | TB_FORMAT formatSettingList       { $$ = buildFormat(&$2); OpaqueValue_Clear(&$1); }
    | TB_FORMAT error                   { reportObsoleteFormat(); DISCARD_LOOKAHEAD(); OpaqueValue_Clear(&$1); OpaqueValue_Init(&$$); }
    ;

formatSettingList
    : formatSetting                     { $$ = appendFormatSetting(kEmpty, &$1); }
    | formatSettingList formatSetting   { $$ = appendFormatSetting(&$1, &$2); }
    ;

formatSetting
    : TB_BLANK                          { $$ = buildFormatSetting(&$1, kEmpty); }
    | TB_ZERO                           { $$ = buildFormatSetting(&$1, kEmpty); }
    | TB_MISSING SP_LPAREN SP_SLITERAL SP_RPAREN { $$ = buildFormatSetting(&$1, &$3); OpaqueValue_Clear(&$2, &$4); }
    ;

ftotal
    : TB_FTOTAL totalVarSpecList        { $$ = buildFtotal(&$2); OpaqueValue_Clear(&$1); }
    | TB_FTOTAL error                   { reportSubcommandArgumentError(TB_FTOTAL, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

ptotal
    : TB_PTOTAL totalVarSpecList        { $$ = buildPtotal(&$2); OpaqueValue_Clear(&$1); }
    | TB_PTOTAL error                   { reportSubcommandArgumentError(TB_PTOTAL, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

totalVarSpecList
    : totalVarSpec                      { $$ = appendTotalVarSpec(kEmpty, &$1); }
    | totalVarSpecList totalVarSpec     { $$ = appendTotalVarSpec(&$1, &$2); }
    ;

totalVarSpec
    : SP_VARNAME                        { $$ = buildTotalVarSpec(&$1, kEmpty); }
    | SP_VARNAME SP_SLITERAL            { $$ = buildTotalVarSpec(&$1, &$2); }
    ;

mrgroup
    : TB_MRGROUP SP_VARNAME variableSpecList { $$ = buildMrgroup(&$2, kEmpty, &$3); OpaqueValue_Clear(&$1); }
    | TB_MRGROUP SP_VARNAME SP_SLITERAL variableSpecList { $$ = buildMrgroup(&$2, &$3, &$4); OpaqueValue_Clear(&$1); }
    | TB_MRGROUP error                  { reportSubcommandArgumentError(TB_MRGROUP, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

mdgroup
    : TB_MDGROUP SP_VARNAME variableSpecList SP_LPAREN SP_SLITERAL SP_RPAREN
                                        { $$ = buildMdgroup(&$2, kEmpty, &$3, &$5); OpaqueValue_Clear(&$1, &$4, &$6); }
    | TB_MDGROUP SP_VARNAME variableSpecList SP_LPAREN SP_NUMBER SP_RPAREN
                                        { $$ = buildMdgroup(&$2, kEmpty, &$3, &$5); OpaqueValue_Clear(&$1, &$4, &$6); }
    | TB_MDGROUP SP_VARNAME SP_SLITERAL variableSpecList SP_LPAREN SP_SLITERAL SP_RPAREN
                                        { $$ = buildMdgroup(&$2, &$3, &$4, &$6); OpaqueValue_Clear(&$1, &$5, &$7); }
    | TB_MDGROUP SP_VARNAME SP_SLITERAL variableSpecList SP_LPAREN SP_NUMBER SP_RPAREN
                                        { $$ = buildMdgroup(&$2, &$3, &$4, &$6); OpaqueValue_Clear(&$1, &$5, &$7); }
    | TB_MDGROUP error                  { reportSubcommandArgumentError(TB_MDGROUP, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

observation
    : TB_OBSERVATION variableSpecList   { bool ok; $$ = buildObservation(&$2, ok); OpaqueValue_Clear(&$1);
                                          REJECT_UNLESS(ok, TB_OBSERVATION, $$, @$); }
    | TB_OBSERVATION error              { reportSubcommandArgumentError(TB_OBSERVATION, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

variableNameList
    : SP_VARNAME                        { $$ = appendVariableName(kEmpty, &$1); }
    | variableNameList SP_VARNAME       { $$ = appendVariableName(&$1, &$2); }
    ;

variableSpecList
    : variableSpec                      { $$ = appendVariableSpec(kEmpty, &$1); }
    | variableSpecList variableSpec     { $$ = appendVariableSpec(&$1, &$2); }
    ;

/* ---- Local subcommands ------------------------------------------------------------- */

sort
    : TB_SORT sortVariableList          { $$ = buildSort(kEmpty, &$2); OpaqueValue_Clear(&$1); }
    | TB_SORT TB_ASCENDING sortVariableList { $$ = buildSort(&$2, &$3); OpaqueValue_Clear(&$1); }
    | TB_SORT TB_DESCENDING sortVariableList { $$ = buildSort(&$2, &$3); OpaqueValue_Clear(&$1); }
    | TB_SORT error                     { reportSubcommandArgumentError(TB_SORT, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

sortVariableList
    : sortVariable                      { $$ = appendSortVariable(kEmpty, &$1); }
    | sortVariableList sortVariable     { $$ = appendSortVariable(&$1, &$2); }
    ;

sortVariable
    : SP_VARNAME                        { $$ = buildSortVariable(&$1, kEmpty); }
    | SP_VARNAME SP_LPAREN sortFunction SP_RPAREN { $$ = buildSortVariable(&$1, &$3); OpaqueValue_Clear(&$2, &$4); }
    ;

sortFunction
    : SP_VARNAME                        { $$ = buildSortFunction(&$1, kEmpty); }
    | SP_NONVARNAME                     { $$ = buildSortFunction(&$1, kEmpty); }
    | SP_VARNAME SP_LPAREN SP_VARNAME SP_RPAREN { $$ = buildSortFunction(&$1, &$3); OpaqueValue_Clear(&$2, &$4); }
    | SP_NONVARNAME SP_LPAREN SP_VARNAME SP_RPAREN { $$ = buildSortFunction(&$1, &$3); OpaqueValue_Clear(&$2, &$4); }
    ;

statistics
    : TB_STATISTICS statFuncSpecWithWeightList { $$ = buildStatistics(&$2); OpaqueValue_Clear(&$1); }
    | TB_STATISTICS error               { reportSubcommandArgumentError(TB_STATISTICS, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

statFuncSpecWithWeightList
    : statFuncSpecWithWeight            { $$ = appendStatistic(kEmpty, &$1); }
    | statFuncSpecWithWeightList statFuncSpecWithWeight { $$ = appendStatistic(&$1, &$2); }
    ;

statFuncSpecWithWeight
    : statFuncSpec                      { $$ = applyWeight(&$1, kEmpty); }
    | TB_UNWEIGHTED statFuncSpec        { $$ = applyWeight(&$2, &$1); }
    ;

statFuncSpec
    : statFunc                          { $$ = buildStatFuncSpec(&$1, kEmpty, kEmpty); }
    | statFunc SP_LPAREN SP_RPAREN      { $$ = buildStatFuncSpec(&$1, kEmpty, kEmpty); OpaqueValue_Clear(&$2, &$3); }
    | statFunc SP_LPAREN statFuncArgs SP_RPAREN
                                        { $$ = buildStatFuncSpec(&$1, &$3, kEmpty); OpaqueValue_Clear(&$2, &$4); }
    | statFunc SP_LPAREN statFuncArgs SP_COLON variableNameList SP_RPAREN
                                        { $$ = buildStatFuncSpec(&$1, &$3, &$5); OpaqueValue_Clear(&$2, &$4, &$6); }
    ;

statFunc
    : SP_VARNAME                        { $$ = buildStatFunc(&$1, kEmpty); }
    | SP_NONVARNAME                     { $$ = buildStatFunc(&$1, kEmpty); }
    | SP_VARNAME SP_NUMBER              { $$ = buildStatFunc(&$1, &$2); }
    | SP_NONVARNAME SP_NUMBER           { $$ = buildStatFunc(&$1, &$2); }
    ;

statFuncArgs
    : statDisplaySpec                   { $$ = buildStatFuncArgs(&$1); }
    | statArgVarSpecList                { $$ = buildStatFuncArgs(&$1); }
    ;

statDisplaySpec
    : SP_LPAREN statFormat SP_RPAREN    { $$ = buildStatDisplaySpec(&$2, kEmpty); OpaqueValue_Clear(&$1, &$3); }
    | SP_LPAREN statFormat SP_RPAREN SP_SLITERAL { $$ = buildStatDisplaySpec(&$2, &$4); OpaqueValue_Clear(&$1, &$3); }
    | SP_SLITERAL SP_LPAREN statFormat SP_RPAREN { $$ = buildStatDisplaySpec(&$3, &$1); OpaqueValue_Clear(&$2, &$4); }
    | SP_SLITERAL                       { $$ = buildStatDisplaySpec(kEmpty, &$1); }
    ;

statFormat
    : SP_VARNAME                        { $$ = buildStatFormat(&$1); }
    | SP_NONVARNAME                     { $$ = buildStatFormat(&$1); }
    ;

statArgVarSpecList
    : statArgVarSpec                    { $$ = appendStatArgVarSpec(kEmpty, &$1); }
    | statArgVarSpecList statArgVarSpec { $$ = appendStatArgVarSpec(&$1, &$2); }
    ;

statArgVarSpec
    : SP_VARNAME                        { $$ = buildStatArgVarSpec(&$1, kEmpty); }
    | SP_VARNAME statDisplaySpec        { $$ = buildStatArgVarSpec(&$1, &$2); }
    ;

/* ---- Table groups: the TABLE subcommand and its expressions ------------------------ */

table
    : TB_TABLE tableExpression          { $$ = buildTable(&$2, kEmpty, kEmpty); OpaqueValue_Clear(&$1); }
    | TB_TABLE tableExpression SP_BY tableExpression
                                        { $$ = buildTable(&$2, &$4, kEmpty); OpaqueValue_Clear(&$1, &$3); }
    | TB_TABLE tableExpression SP_BY tableExpression SP_BY tableExpression
                                        { $$ = buildTable(&$2, &$4, &$6); OpaqueValue_Clear(&$1, &$3, &$5); }
    | TB_TABLE error                    { reportSubcommandArgumentError(TB_TABLE, @$); OpaqueValue_Clear(&$1); YYABORT; }
    ;

tableExpression
    : SP_VARNAME                        { $$ = buildTableVariable(&$1); }
    | SP_LPAREN SP_NONVARNAME SP_RPAREN { bool ok; $$ = buildTableItem(&$2, ok); OpaqueValue_Clear(&$1, &$3);
                                          REJECT_UNLESS(ok, TB_TABLE, $$, @$); }
    | SP_LPAREN tableExpression SP_RPAREN
        { bool ok = true; OpaqueValue_Clear(&$1, &$3);
          $$ = OpaqueValue_CheckParseNode(&$2, SP_VARNAME) ? buildTableItem(&$2, ok) : OpaqueValue_Take(&$2);
          REJECT_UNLESS(ok, TB_TABLE, $$, @$); }
    | tableExpression SP_PLUS tableExpression { $$ = buildStack(&$1, &$3); OpaqueValue_Clear(&$2); }
    | SP_LPAREN tableExpression SP_PLUS tableExpression SP_RPAREN
                                        { $$ = buildStack(&$2, &$4); OpaqueValue_Clear(&$1, &$3, &$5); }
    | tableExpression SP_GREATERTHAN tableExpression { $$ = buildNest(&$1, &$3); OpaqueValue_Clear(&$2); }
    | SP_LPAREN tableExpression SP_GREATERTHAN tableExpression SP_RPAREN
                                        { $$ = buildNest(&$2, &$4); OpaqueValue_Clear(&$1, &$3, &$5); }
    ;

/* ---- Shared lists ------------------------------------------------------------------ */

variableSpec
    : SP_VARNAME                        { $$ = buildVariableSpec(&$1, kEmpty); }
    | SP_VARNAME SP_TO SP_VARNAME       { $$ = buildVariableSpec(&$1, &$3); OpaqueValue_Clear(&$2); }
    ;

strLiteralList
    : %empty                            { $$ = appendStringLiteral(kEmpty, kEmpty); }
    | strLiteralList SP_SLITERAL        { $$ = appendStringLiteral(&$1, &$2); }
    ;

/* An ignored subcommand keeps only its first token until the rule above drops it. */
craplist
    : TB_ANYSUBCOMTOKEN                 { $$ = $1; }
    | craplist TB_ANYSUBCOMTOKEN        { $$ = $1; OpaqueValue_Clear(&$2); }
    ;

%%

/* The grammar's token numbers are the parse tree's node codes. */
static_assert(int{TOK_SP_SLITERAL} == int{SP_SLITERAL} && int{TOK_SP_VARNAME} == int{SP_VARNAME} &&
              int{TOK_TB_STATISTICS} == int{TB_STATISTICS} &&
              int{TOK_TB_ANYSUBCOMTOKEN} == int{TB_ANYSUBCOMTOKEN},
              "grammar tokens and node codes share one code space");

int ParseTablesCommand() {
    int result = yyparse();
    if (result != 0) TheTablesCommand().SetParseTree(nullptr);
    return result;
}

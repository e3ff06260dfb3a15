"""Reads assets/sheets/story/*.script into blocks, chats, dialogs, diary pages and texts.

This is grammar only; docs/content.md describes it. story_rules.py checks that what was read can be played.
"""

import re
from dataclasses import dataclass, field

import sheet_csv
from sheet_csv import SheetError
from story_tasks import require

EMOTIONS = ("Neutral", "Happy", "Sad", "Surprised", "Angry", "Thinking", "Worried", "Laugh")
EMOJIS = ("Like", "Heart", "Think")
LONGEST_LINE = 120
LONGEST_PAGE = 140

SPEECH = re.compile(r"(?P<who>\w+)(?: \((?P<emotion>\w+)\))?(?P<thinks> thinks)?: (?P<text>.+?)(?: \+(?P<emoji>\w+))?")
INSERT = re.compile(r"\[(?P<kind>picture|task) (?P<name>\w+)]")
ANSWER = re.compile(r"\? (?P<text>.+?)(?: (?P<arrow>->|=>) (?P<target>\w+))?")
FACING = r" facing (?P<facing>left|right)"
ANOTHER_WALKER = r"(?P<who>\w+)(?: from (?P<start>\w+))? to (?P<point>\w+)" + FACING
DIRECTIONS = {
    "show": r"(?P<who>\w+) at (?P<point>\w+)" + FACING,
    "hide": r"(?P<who>\w+)",
    "walk": r"(?P<who>\w+)(?: from (?P<start>\w+))? to (?P<point>\w+)" + FACING +
            r"(?P<others>(?:, \w+(?: from \w+)? to \w+ facing (?:left|right))*)" + r'(?P<thoughts>(?:; think "[^"]+")*)',
    "play": r"(?P<who>\w+) (?P<clip>\w+)",
    "lead": r"(?P<who>\w+)",
    "phone": r"(?P<left>\w+) (?P<right>\w+)",
    "about": r"(?P<subject>\w+)",
    "go": r"(?P<where>\w+)",
    "scene": r"(?P<name>\w+)",
    "popup": r"(?P<name>\w+)",
    "dialog": r"(?P<name>\w+)",
    "call": r"(?P<name>\w+)",
    "notes": r"(?P<ticks>\d+)",
    "choose": r"(?P<decor>\w+)",
    "photo": r"(?P<decor>\w+)",
    "remove": r"(?P<decor>\w+)",
    "wait": r"(?P<seconds>\d+(?:\.\d+)?)",
    "diary": r"(?P<day>\d+)",
}


@dataclass
class Speech:
    place: str
    who: str
    emotion: str
    thinks: bool
    text: str
    emoji: str


@dataclass
class Insert:
    """A picture or a task card in a chat."""
    place: str
    kind: str
    name: str


@dataclass
class Answer:
    place: str
    text: str
    target: str
    starts_afresh: bool


@dataclass
class Talk:
    """A chat, a dialog or a call."""
    place: str
    id: str
    lines: list = field(default_factory=list)
    answers: list[Answer] = field(default_factory=list)
    callers: tuple = ()
    # What a chat speaks of, which the camera keeps in view with those who speak.
    subject: str = ""
    decor: str = ""
    one_day_later: bool = False


@dataclass
class Step:
    place: str
    verb: str
    args: dict


@dataclass
class Block:
    place: str
    id: str
    task: str
    steps: list[Step] = field(default_factory=list)


@dataclass
class Diary:
    place: str
    id: str
    writings: list[list[str]] = field(default_factory=lambda: [[]])
    thoughts: list[Speech] = field(default_factory=list)


class Script:
    def __init__(self, cast):
        self.cast = cast
        self.blocks = {}
        self.chats = {}
        self.dialogs = {}
        self.calls = {}
        self.diaries = {}
        self.texts = {}
        for path in sorted((sheet_csv.SOURCES / "story").glob("*.script")):
            for place, heading, lines in _sections(path):
                self._read_section(place, heading, lines)

    def _read_section(self, place, heading, lines):
        written = [(at, line) for at, line in lines if line]
        require(written, place, "the section is empty")
        if heading == "opening":
            self._read_block(Block(place, "0", "0"), written)
        elif match := re.fullmatch(r"after (\w+)(?: as (\w+))?", heading):
            self._read_block(Block(place, match[2] or match[1], match[1]), written)
        elif match := re.fullmatch(r"chat (\w+)", heading):
            self._read_talk(self.chats, Talk(place, match[1]), written)
        elif match := re.fullmatch(r"dialog (\w+) at (\w+)(, one day later)?", heading):
            self._read_talk(self.dialogs, Talk(place, match[1], decor=match[2], one_day_later=bool(match[3])), written)
        elif match := re.fullmatch(r"call (\w+) (\w+) (\w+)", heading):
            self._read_talk(self.calls, Talk(place, match[1], callers=(match[2], match[3])), written)
        elif match := re.fullmatch(r"diary (\d+)", heading):
            self._read_diary(Diary(place, match[1]), written)
        elif re.fullmatch(r"thoughts \w+", heading):
            for at, line in written:
                key, _, text = line.partition(": ")
                require(text, at, 'a thought reads "Key: text"')
                _add(self.texts, f"Thoughts/{key}", text, at)
        elif match := re.fullmatch(r"text (\S+)", heading):
            _add(self.texts, match[1], "\n".join(line for _, line in lines).strip(), place)
        else:
            raise SheetError(f'{place}: unknown heading "{heading}"')

    def _read_block(self, block, lines):
        _add(self.blocks, block.id, block, block.place)
        chat = None
        # A pause goes on talking of what the chat before it spoke of.
        subject = ""
        for place, line in lines:
            if not line.startswith("> "):
                if not chat:
                    chat = self._start_chat(block, place)
                    chat.subject = subject
                self._read_line(chat, place, line)
                continue
            verb, _, rest = line[2:].partition(" ")
            require(verb in DIRECTIONS, place, f'unknown direction "{verb}"')
            match = re.fullmatch(DIRECTIONS[verb], rest)
            require(match, place, f'cannot read this "{verb}"; see docs/content.md')
            args = match.groupdict()
            subject = (chat.subject if chat else subject) if verb == "wait" else ""
            chat = None
            if verb == "phone":
                chat = self._start_chat(block, place)
                chat.callers = (args["left"], args["right"])
                continue
            if verb == "about":
                chat = self._start_chat(block, place)
                chat.subject = args["subject"]
                continue
            if "who" in args:
                require(args["who"] in self.cast, place, f"{args['who']} is not in the cast")
            if verb == "walk":
                args["thoughts"] = re.findall(r'"([^"]+)"', args["thoughts"])
                # Those who walk beside the first, who leads.
                args["others"] = [re.fullmatch(ANOTHER_WALKER, walker).groupdict()
                                  for walker in args["others"].split(", ")[1:]]
                for walker in args["others"]:
                    require(walker["who"] in self.cast, place, f"{walker['who']} is not in the cast")
            block.steps.append(Step(place, verb, args))

    def _start_chat(self, block, place):
        number = 1 + sum(step.verb == "chat" for step in block.steps)
        chat = Talk(place, f"Block{block.id}_{number}")
        _add(self.chats, chat.id, chat, place)
        block.steps.append(Step(place, "chat", {"name": chat.id}))
        return chat

    def _read_talk(self, shelf, talk, lines):
        _add(shelf, talk.id, talk, talk.place)
        for place, line in lines:
            if match := re.fullmatch("> about " + DIRECTIONS["about"], line):
                require(shelf is self.chats and not talk.lines, place, "a chat says what it is about before its lines")
                talk.subject = match["subject"]
                continue
            self._read_line(talk, place, line)

    def _read_line(self, talk, place, line):
        last = talk.lines[-1] if talk.lines else None
        require(not (isinstance(last, Insert) and last.kind == "task"), place, "nothing may follow a task card")
        if match := ANSWER.fullmatch(line):
            talk.answers.append(Answer(place, match["text"], match["target"] or "", match["arrow"] == "=>"))
            return
        require(not talk.answers, place, "nothing may follow the answers")
        match = INSERT.fullmatch(line)
        talk.lines.append(Insert(place, match["kind"], match["name"]) if match else self._read_speech(place, line))

    def _read_speech(self, place, line):
        match = SPEECH.fullmatch(line)
        require(match, place, 'a line reads "Name (emotion): words"')
        speech = Speech(place, match["who"], (match["emotion"] or "neutral").capitalize(), bool(match["thinks"]),
                        match["text"], (match["emoji"] or "").capitalize())
        require(speech.who in self.cast, place, f"{speech.who} is not in the cast")
        require(speech.emotion in EMOTIONS, place, f"an emotion is one of {EMOTIONS}")
        require(speech.emoji in ("", *EMOJIS), place, f"an emoji is one of {EMOJIS}")
        require(len(speech.text) <= LONGEST_LINE, place, f"a line holds {LONGEST_LINE} characters at most")
        return speech

    def _read_diary(self, diary, lines):
        _add(self.diaries, diary.id, diary, diary.place)
        for place, line in lines:
            if line == "--":
                diary.writings.append([])
            elif line.startswith("page: "):
                diary.writings[-1].append(line.removeprefix("page: "))
                require(len(diary.writings[-1][-1]) <= LONGEST_PAGE, place, f"a page holds {LONGEST_PAGE} characters")
            else:
                diary.thoughts.append(self._read_speech(place, line))


def _add(shelf, key, value, place):
    require(key not in shelf, place, f'"{key}" is written twice')
    shelf[key] = value


def _sections(path):
    """Each "== heading" of a file, as (place, heading, [(place, line)]), without the comments."""
    sections = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        place, line = f"{path.name}, line {number}", line.strip()
        if line.startswith("== "):
            sections.append((place, line[3:], []))
        elif sections and not line.startswith("#"):
            sections[-1][2].append((place, line))
        else:
            require(not line or line.startswith("#"), place, 'a section starts with "== "')
    return sections

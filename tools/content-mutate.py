#!/usr/bin/env python3
"""Makes one mistake, chosen by a seed, in a content folder, as an author could: it rewrites one JSON file in place
and prints that file's path within the folder, a tab, and what it did.

    tools/content-mutate.py FOLDER SEED

The same folder and seed make the same mistake. MISTAKES=placeholder,code-text makes only mistakes of those kinds. A file is written anew, so a folder of hard links to the game's own
content is safe to spoil."""

import os
import random
import re
import sys

TOKEN = re.compile(
    r'(?P<space>\s+)|(?P<comment>//[^\n]*|/\*.*?\*/)|(?P<string>"(?:\\.|[^"\\])*")'
    r'|(?P<number>-?\d+(?:\.\d+)?(?:[eE][+-]?\d+)?)|(?P<word>true|false|null)|(?P<mark>[{}\[\]:,])',
    re.S,
)
COLOUR = re.compile(r'^#[0-9a-fA-F]{3,8}$')


class Node:
    """A value in the file: an object, a list or a scalar, with the member's key if it has one."""

    def __init__(self, kind, start, parent, key=None):
        self.kind, self.start, self.end, self.parent, self.key = kind, start, start, parent, key
        self.children = []


class File:
    def __init__(self, folder, path):
        self.path = path
        with open(os.path.join(folder, path), encoding='utf-8') as file:
            self.text = file.read()
        self.tokens = []  # (kind, text, offset) without blanks and comments
        offset = 0
        while offset < len(self.text):
            match = TOKEN.match(self.text, offset)
            if not match:
                raise ValueError(f'{path}: cannot read at {offset}')
            if match.lastgroup not in ('space', 'comment'):
                self.tokens.append((match.lastgroup, match.group(), offset))
            offset = match.end()
        self.nodes = []
        self._position = 0
        self.root = self._value(None, None) if self.tokens else None

    def _value(self, parent, key):
        kind, text, _ = self.tokens[self._position]
        node = Node({'{': 'object', '[': 'list'}.get(text, kind) if kind == 'mark' else kind, self._position, parent, key)
        self.nodes.append(node)
        self._position += 1
        if node.kind in ('object', 'list'):
            closing = '}' if node.kind == 'object' else ']'
            while self.tokens[self._position][1] != closing:
                if self.tokens[self._position][1] == ',':
                    self._position += 1
                    continue
                member_key = None
                if node.kind == 'object':
                    member_key = self._position
                    self._position += 2  # the key and its colon
                node.children.append(self._value(node, member_key))
            self._position += 1
        node.end = self._position - 1
        return node

    def offset(self, token):
        return self.tokens[token][2]

    def end_offset(self, token):
        return self.tokens[token][2] + len(self.tokens[token][1])

    def line(self, token):
        return self.text.count('\n', 0, self.offset(token)) + 1

    def text_of(self, token):
        return self.tokens[token][1]

    def key_name(self, node):
        return eval_string(self.text_of(node.key)) if node.key is not None else None

    def replace(self, start, end, new_text):
        self.text = self.text[:start] + new_text + self.text[end:]

    def span(self, node):
        """Where the member or element lies, with one comma beside it."""
        first = node.key if node.key is not None else node.start
        start, end = self.offset(first), self.end_offset(node.end)
        if node.end + 1 < len(self.tokens) and self.text_of(node.end + 1) == ',':
            end = self.end_offset(node.end + 1)
        elif first > 0 and self.text_of(first - 1) == ',':
            start = self.offset(first - 1)
        return start, end


def eval_string(token_text):
    return token_text[1:-1].encode('utf-8').decode('unicode_escape', errors='replace')


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def misspell(random_source, text):
    """A slip of the hand: a letter dropped, doubled, swapped with the next, or the first one's case changed."""
    letters = [i for i, c in enumerate(text) if c.isalnum()]
    if not letters:
        return text + 'x'
    i = random_source.choice(letters)
    how = random_source.randrange(4)
    if how == 0 and len(text) > 1:
        return text[:i] + text[i + 1:]
    if how == 1:
        return text[:i] + text[i] + text[i:]
    if how == 2 and i + 1 < len(text) and text[i + 1] != text[i]:
        return text[:i] + text[i + 1] + text[i] + text[i + 2:]
    first = letters[0]
    changed = text[first].swapcase()
    return text[:first] + (changed if changed != text[first] else 'x') + text[first + 1:]


def is_prose(file, node):
    """A text to read rather than a name: every value of a text table, and texts in sentences."""
    text = eval_string(file.text_of(node.start)).strip()
    return file.path.startswith('text/') or len(text.split()) > 3 or text[-1:] in ('.', '!', '?')


# Each mistake: which nodes of a file it can be made at, and how it is made there (it returns what it did).
def members(file):
    return [n for n in file.nodes if n.key is not None]


def delete_field_sites(file):
    return members(file)


def delete_field(random_source, file, node):
    file.replace(*file.span(node), '')
    return f'deleted the field "{file.key_name(node)}"'


def empty_list_sites(file):
    return [n for n in file.nodes if n.kind == 'list' and n.children]


def empty_list(random_source, file, node):
    file.replace(file.end_offset(node.start), file.offset(node.end), '')
    return f'emptied the list {describe(file, node)}'


def delete_element_sites(file):
    return [n for n in file.nodes if n.parent is not None and n.parent.kind == 'list' and len(n.parent.children) > 1]


def delete_element(random_source, file, node):
    index = node.parent.children.index(node)
    file.replace(*file.span(node), '')
    return f'deleted element {index} of the list {describe(file, node.parent)}'


def dependency_sites(file):
    """A service's dependencies, where one left out may be what the service asks for as it starts."""
    return [n for n in file.nodes if n.parent is not None and n.parent.kind == 'list' and n.parent.key is not None
            and file.key_name(n.parent) == 'dependencies']


def misspell_key_sites(file):
    return members(file)


def misspell_key(random_source, file, node):
    old = file.key_name(node)
    new = misspell(random_source, old)
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'misspelt the key "{old}" as "{new}"'


def misspell_value_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and not is_prose(file, n)]


def misspell_value(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    if old == '.' and random_source.randrange(2):  # an object's own path, its dot doubled: its parent's
        new = '..'
    elif '/' in old and random_source.randrange(2):  # a path: its last part
        head, _, tail = old.rpartition('/')
        new = head + '/' + misspell(random_source, tail or 'x')
    else:
        new = misspell(random_source, old)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: misspelt "{old}" as "{new}"'


def number_sites(file):
    return [n for n in file.nodes if n.kind == 'number']


def change_number(random_source, file, node):
    old = file.text_of(node.start)
    value = float(old)
    new = random_source.choice(['0', str(-abs(value) or -1).removesuffix('.0'), '1000000000', '1e999', '0.5', quote(old)])
    if new == old:
        new = '-1'
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: changed {old} to {new}'


def wrong_type_sites(file):
    return [n for n in file.nodes if n.parent is not None and not (n.kind == 'string' and is_prose(file, n))]


def wrong_type(random_source, file, node):
    new, old = {'object': ('[]', 'an object'), 'list': ('{}', 'a list'), 'string': ('7', 'a text'),
                'number': ('"seven"', 'a number'), 'word': ('"yes"', file.text_of(node.start))}[node.kind]
    file.replace(file.offset(node.start), file.end_offset(node.end), new)
    return f'{describe(file, node)}: gave {new} in place of {old}'


def colour_sites(file):
    colours = [n for n in file.nodes if n.kind == 'string' and COLOUR.match(eval_string(file.text_of(n.start)))]
    keys = [n for n in members(file) if COLOUR.match(file.key_name(n))]
    return colours + [('key', n) for n in keys]


def bad_colour(random_source, file, site):
    new = random_source.choice(['$$$$', '', '#12345', 'red', '#gg0000'])
    if isinstance(site, tuple):
        node = site[1]
        old = file.key_name(node)
        file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
        return f'the colour key "{old}" made "{new}"'
    old = eval_string(file.text_of(site.start))
    file.replace(file.offset(site.start), file.end_offset(site.start), quote(new))
    return f'{describe(file, site)}: the colour "{old}" made "{new}"'


def variant_colour_sites(file):
    """The colours that a picture's variants map, each of which the picture draws."""
    if not file.path.endswith('.variants.json') or file.root is None or len(file.root.children) < 2:
        return []  # the one variant of a file maps every shade that the file maps
    return [n for n in members(file) if COLOUR.match(file.key_name(n)) and file.key_name(n.parent) == 'colors']


def variant_colour(random_source, file, node):
    """A shade's last digit slipped, so that the variant maps a colour that its picture does not draw."""
    old = file.key_name(node)
    digits = '0123456789abcdef'
    last = digits.index(old[-1].lower())
    new = old[:-1] + digits[(last + random_source.choice([1, -1])) % 16]
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'{describe(file, node)}: the colour key "{old}" made "{new}", which the picture does not draw'


def asked_variants(file):
    """The variants of a variants file's picture that content asks for: by a field ("art/map/dot-boss@done"), or by
    another variant that extends them."""
    art = file.path.removesuffix('.variants.json') + '@'
    asked = {name[len(art):].partition('#')[0] for name in NAMED if name.startswith(art)}
    return asked | {eval_string(file.text_of(n.start)) for n in members(file)
                    if file.key_name(n) == 'extends' and n.kind == 'string'}


def renamed_variant_sites(file):
    """A variant that content asks for by name."""
    if not file.path.endswith('.variants.json') or file.root is None or file.root.kind != 'object':
        return []
    asked = asked_variants(file)
    return [n for n in file.root.children if file.key_name(n) in asked]


def renamed_variant(random_source, file, node):
    """A variant renamed in its file, and not in the fields that ask for it: respelt, or, where every other variant is
    asked for, given a new name."""
    old = file.key_name(node)
    names = {file.key_name(n) for n in file.root.children}
    unasked = names - asked_variants(file)
    new = old + '-new' if not unasked and random_source.randrange(2) else misspell(random_source, old)
    if new in names:
        new = old + 'x'
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'the variant "{old}" renamed "{new}", while the fields that ask for it keep "{old}"'


def own_group_variants(file):
    """The variants of a variants file that only show the group of their own name, as a rune's symbol, and extend and
    hide nothing."""
    if not file.path.endswith('.variants.json') or file.root is None or file.root.kind != 'object':
        return []
    found = []
    for variant in file.root.children:
        keys = {file.key_name(n): n for n in variant.children} if variant.kind == 'object' else {}
        show = keys.get('show')
        if ('extends' in keys or 'hide' in keys or show is None or show.kind != 'list' or len(show.children) != 1
                or eval_string(file.text_of(show.children[0].start)) != file.key_name(variant)):
            continue
        found.append(show)
    return found


def borrowed_group_sites(file):
    shows = own_group_variants(file)
    return shows if len(shows) > 1 else []


def borrowed_group(random_source, file, node):
    """A variant made to show the group of another, as the Fire Rune with the Ice Rune's snowflake."""
    other = random_source.choice([n for n in own_group_variants(file) if n is not node])
    name, new = file.key_name(node.parent), eval_string(file.text_of(other.children[0].start))
    entry = node.children[0]
    file.replace(file.offset(entry.start), file.end_offset(entry.start), quote(new))
    return f'the variant "{name}" shows the group "{new}" in place of its own', file.path


def ids_of(files):
    """Every value that a key ending in "Id" has somewhere, by key."""
    values = {}
    for file in files:
        for node in members(file):
            key = file.key_name(node)
            if node.kind == 'string' and (key.endswith('Id') or key == 'id'):
                values.setdefault(key, set()).add(eval_string(file.text_of(node.start)))
    return values


def copied_id_sites(file):
    return [n for n in members(file) if n.kind == 'string' and len(ALL_IDS.get(file.key_name(n), ())) > 1]


def copied_id(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(sorted(ALL_IDS[file.key_name(node)] - {old}))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the id "{old}" made "{new}", which is another one\'s'


def copied_entry_sites(file):
    return [n for n in members(file) if n.kind == 'object' and n.parent.key is not None
            and file.key_name(n.parent) == 'assets']


def copied_entry(random_source, file, node):
    """An entry copied under a new name, ids and all: written out, or made to extend the first and change nothing."""
    key = file.key_name(node)
    if random_source.randrange(2):
        file.replace(file.end_offset(node.end), file.end_offset(node.end),
                     ',\n' + quote(key + '-copy') + ': { "extends": ' + quote('./' + key) + ' }')
        return f'copied the entry "{key}" of the bundle as "{key}-copy", extending it and changing nothing'
    entry = file.text[file.offset(node.key):file.end_offset(node.end)]
    copy = quote(key + '-copy') + entry[len(file.text_of(node.key)):]
    file.replace(file.end_offset(node.end), file.end_offset(node.end), ',\n' + copy)
    return f'copied the entry "{key}" of the bundle as "{key}-copy", ids and all'


def self_extends_sites(file):
    if not file.path.startswith(('config/', 'levels/', 'templates/')):
        return []
    return [n for n in file.nodes if n.kind == 'object' and n.parent is not None]


def self_extends(random_source, file, node):
    own = file.path.removesuffix('.json')
    file.replace(file.end_offset(node.start), file.end_offset(node.start), f' "extends": {quote(own)},')
    return f'{describe(file, node)}: made it extend its own file'


def map_row_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and n.parent is not None and n.parent.key is not None
            and file.key_name(n.parent) == 'rows']


def broken_row(random_source, file, node):
    row = eval_string(file.text_of(node.start))
    i = random_source.randrange(len(row))
    how = random_source.randrange(7)
    rows = [eval_string(file.text_of(n.start)) for n in node.parent.children]
    row_index = node.parent.children.index(node)
    # A cell of open ground with nothing but ground and woods round it, where a trap is off every lane.
    open_cells = [c for c in range(len(row)) if row[c] == '.' and all(
        rows[r][x] in '.,Tt' for r in range(max(row_index - 1, 0), min(row_index + 2, len(rows)))
        for x in range(max(c - 1, 0), min(c + 2, len(rows[r]))))]
    if how == 6 and open_cells:
        i = random_source.choice(open_cells)
        new, what = row[:i] + 'P' + row[i + 1:], 'a trap spot off every lane'
    elif how == 0:
        new, what = row[:i] + row[i + 1:], 'a character short'
    elif how == 1:
        new, what = row[:i] + '.' + row[i:], 'a character long'
    elif how == 2:
        new, what = row[:i] + 'Q' + row[i + 1:], 'an unknown character'
    elif how == 3:
        new, what = row[:i] + '1' + row[i + 1:], 'a second spawn point 1'
    elif how == 4:
        # One half of a cliff's "[]" made grass, or a "[" alone.
        cliffs = [found.start() for found in re.finditer(r'\[\]', row)]
        i = random_source.choice(cliffs) + random_source.randrange(2) if cliffs else i
        new, what = row[:i] + ('.' if cliffs else '[') + row[i + 1:], 'a lone half of a cliff'
    else:  # also a trap for a row without open ground
        new, what = row[:i] + '=' + row[i + 1:], 'a lane square'
    rewrite_string(file, node, new)
    return f'map row {row_index}: "{row}" made "{new}", {what} at column {i}'


def placed_sites(file):
    """What a level places by its position: an offer's spawnPosition, a decoration object's position and the x of a
    unit or spot of its starting state."""
    if not file.path.startswith('levels/'):
        return []
    return [n for n in members(file) if (file.key_name(n) in ('spawnPosition', 'position') and n.kind == 'list')
            or (file.key_name(n) == 'xPosition' and n.kind == 'number')]


def off_map(random_source, file, node):
    far = random_source.choice((100, -100, 1000))
    if node.kind == 'number':
        old = file.text_of(node.start)
        file.replace(file.offset(node.start), file.end_offset(node.start), str(float(old) + far).removesuffix('.0'))
        return f'{file.key_name(node)} {old} moved {far} away, off the map'
    old = file.text[file.offset(node.start):file.end_offset(node.end)]
    numbers = [file.text_of(child.start) for child in node.children]
    axis = random_source.randrange(len(numbers))
    numbers[axis] = str(float(numbers[axis]) + far).removesuffix('.0')
    file.replace(file.offset(node.start), file.end_offset(node.end), '[' + ', '.join(numbers) + ']')
    return f'{file.key_name(node)} {old} moved {far} along {"xy"[axis]}, off the map'


def doubled_place_sites(file):
    return [n for n in members(file) if file.key_name(n) == 'offersInLevel' and n.kind == 'list' and n.children]


def doubled_place(random_source, file, node):
    entry = random_source.choice(node.children)
    text = file.text[file.offset(entry.start):file.end_offset(entry.end)]
    file.replace(file.end_offset(entry.end), file.end_offset(entry.end), ', ' + text)
    return f'an offer of offersInLevel given twice, in one place: {text}'


# Classes that stand in for one another by their "type", each needing fields that the others lack, or shown only where
# that type is asked for: a group that never starts over made a timed one, which needs its retention, or the login
# chain made a group that the login tab does not show.
SIBLING_TYPES = (('ObjectiveGroup', 'TimedObjectiveGroup', 'DelayedActivationObjectiveGroup'),)


def sibling_type_sites(file):
    return [n for n in members(file) if file.key_name(n) == 'type' and n.kind == 'string'
            and any(eval_string(file.text_of(n.start)) in family for family in SIBLING_TYPES)]


def sibling_type(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    family = next(family for family in SIBLING_TYPES if old in family)
    new = random_source.choice([name for name in family if name != old])
    rewrite_string(file, node, new)
    return f'the type "{old}" made "{new}", a class that needs other fields'


# Maps keyed by the names of an enum's members, each of which the code looks up: the events screen's look of each kind
# of level, and an event card's frame of each colour.
KEYED_MAPS = ('levelTypeVisuals', 'decoration')


def keyed_entry_sites(file):
    return [n for n in members(file) if n.parent.key is not None and file.key_name(n.parent) in KEYED_MAPS
            and n.parent.kind == 'object']


def keyed_entry(random_source, file, node):
    old = file.key_name(node)
    if random_source.randrange(2):
        new = old[0] + old[1:].lower() if old[1:] != old[1:].lower() else old.lower()
        file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
        return f'the key "{old}" of {file.key_name(node.parent)} written "{new}"'
    remove_entry(file, node)
    return f'the entry "{old}" of {file.key_name(node.parent)} removed'


def remove_entry(file, node):
    """Removes a member with the comma that joins it to a neighbour, so that the object stays well formed."""
    siblings = node.parent.children
    index = siblings.index(node)
    start, end = file.offset(node.key), file.end_offset(node.end)
    if index + 1 < len(siblings):
        end = file.offset(siblings[index + 1].key)
    elif index > 0:
        start = file.end_offset(siblings[index - 1].end)
    file.replace(start, end, '')


# Ids that the game looks up by name while it runs, texts' placeholders, and the texts that the code shows.
LOOKED_UP_KEYS = ('buttonId', 'clickButtonId', 'highlightTutorialId')
# The objective groups that a tab or the events screen shows, by their id.
GROUP_KEYS = ('objectiveGroupId', 'rewardGroupId')
PLACEHOLDER = re.compile(r'\{[^{}]*\}')
ICON_TAG = re.compile(r'<icon=([^<>{}]+)>')
MARKUP_TAG = re.compile(r'<(?:icon|color|size)=[^<>{}]+>')
NUMBERED = re.compile(r'\{(\d+)([^{}]*)\}')
CODE_ENTRY = re.compile(r'Localization::(?:Get|Entry)<"([^"]+)", "([^"]+)">')


def keyed_members(file, kind):
    """Each member value of a kind, with its key and the key of the object that holds it (None at the top)."""
    for node in members(file):
        if node.kind == kind:
            holder = node.parent
            holder_key = file.key_name(holder) if holder is not None and holder.key is not None else None
            yield node, file.key_name(node), holder_key


def looked_up_id_sites(file):
    sites = []
    for node, key, owner in keyed_members(file, 'string'):
        if key in LOOKED_UP_KEYS or (key == 'id' and (owner == 'HighlightTargetObject'
                                                      or file.path == 'config/shop/categories.json')) \
            or (key == 'contextName' and file.path == 'config/sdk/id-config.json') \
            or (key in GROUP_KEYS and eval_string(file.text_of(node.start))):
            sites.append(node)
    return sites


def respelt_id(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    how = random_source.randrange(3)
    if how == 0:
        new = old + ' '
    elif how == 1:
        new = old.swapcase()
    else:
        others = sorted(ALL_IDS.get('walletId', set()) | ALL_IDS.get('windowId', set()) | ALL_IDS.get('unitId', set()))
        new = random_source.choice([other for other in others if other != old] or [old + 'x'])
    rewrite_string(file, node, new)
    what = f'{describe(file, node)}: the id "{old}" respelt "{new}"'
    # The code gives a unit's id to the unit's card, so a button that gives one where a tutorial asks for the old id
    # is refused where it is given.
    if file.key_name(node) == 'buttonId' and new in ALL_IDS.get('unitId', ()) and \
            old in ALL_IDS.get('clickButtonId', ()):
        return what, file.path
    return what


def placeholder_sites(file):
    if not file.path.startswith('text/'):
        return []
    return [n for n in file.nodes if n.kind == 'string' and n.key is not None
            and (PLACEHOLDER.search(eval_string(file.text_of(n.start)))
                 or ICON_TAG.search(eval_string(file.text_of(n.start))))]


def spoilt_placeholder(random_source, file, node):
    """A placeholder broken, misspelt or of a name that the code does not fill there, or an icon tag misspelt."""
    text = eval_string(file.text_of(node.start))
    icons = list(ICON_TAG.finditer(text))
    if icons and (not PLACEHOLDER.search(text) or random_source.randrange(4) == 0):
        found = random_source.choice(icons)
        if random_source.randrange(2) == 0:
            new, what = text[:found.end() - 1] + text[found.end():], "without its '>'"
        else:
            new, what = text[:found.start(1)] + misspell(random_source, found.group(1)) + text[found.end(1):], 'misspelt'
        rewrite_string(file, node, new)
        return f'{describe(file, node)}: the icon tag {found.group()} {what}: "{new}"'
    found = random_source.choice(list(PLACEHOLDER.finditer(text)))
    inside = found.group()[1:-1]
    name, colon, pattern = inside.partition(':')
    how = random_source.randrange(8)
    if how == 6 and not name.isdigit():
        # A name that the code fills written as the first value, as "x{0}" for "x{amount}".
        new, what = text[:found.start()] + '{0' + colon + pattern + '}' + text[found.end():], 'the first value by number'
    elif how == 0:
        new, what = text[:found.end() - 1] + text[found.end():], 'without its }'
    elif how == 1:
        new, what = text[:found.start()] + text[found.start() + 1:], 'without its {'
    elif how == 2:
        new, what = text[:found.start()] + '{' + misspell(random_source, name) + colon + pattern + '}' + text[found.end():], 'a misspelt name'
    elif how == 3 and pattern:
        new, what = text[:found.start()] + '{' + name + ':' + misspell(random_source, pattern) + '}' + text[found.end():], 'a misspelt pattern'
    elif how == 4:
        other = 'count' if name == 'amount' else 'amount'
        new, what = text[:found.start()] + '{' + other + colon + pattern + '}' + text[found.end():], 'a name that other texts\' code fills'
    elif how == 7:
        # A group of the text variables, which shows nothing, for one of its members: "{level}" for "{level.max_wave}".
        new, what = text[:found.start()] + '{level' + colon + pattern + '}' + text[found.end():], 'a group of the variables'
    else:
        new, what = text[:found.start()] + '{' + name + ':plural:' + name + '}' + text[found.end():], 'a plural of one form'
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the placeholder {found.group()} made {what}: "{new}"'


def strings_matching(file, pattern, in_tables=True):
    """The keyed strings of the text tables, or of the files outside them, in which the pattern is found."""
    if file.path.startswith('text/') != in_tables:
        return []
    return [n for n in file.nodes if n.kind == 'string' and n.key is not None
            and pattern.search(eval_string(file.text_of(n.start)))]


def chosen_match(random_source, file, node, pattern):
    """The string at one of strings_matching's sites, with one of its matches of the pattern, chosen at random."""
    text = eval_string(file.text_of(node.start))
    return text, random_source.choice(list(pattern.finditer(text)))


def rewrite_string(file, node, new):
    """Writes a string in place of the one at the node."""
    file.replace(file.offset(node.start), file.end_offset(node.start), quote(new))


def shown_texts(files):
    """Each table and key that a Text of a template or a scene shows as its own string, with its TextController's
    values, if any (at most two), or with none."""
    shown = set()
    for file in files:
        if file.path.startswith(('templates/', 'scenes/')):
            for node in file.nodes:
                if node.kind == 'string' and node.key is not None and file.key_name(node) == 'localized':
                    shown.add(tuple(eval_string(file.text_of(node.start)).split('/', 1)))
    return shown


def numbered_sites(file):
    sites = strings_matching(file, NUMBERED)
    if file.path.startswith('text/en/'):
        # A Text's own string without a numbered placeholder is given one past what any TextController passes.
        table = file.path.split('/')[2].removesuffix('.json')
        sites += [n for n in members(file) if n.parent is file.root and n.kind == 'string'
                  and (table, file.key_name(n)) in SHOWN_TEXTS and not NUMBERED.search(eval_string(file.text_of(n.start)))]
    return sites


def numbered_placeholder(random_source, file, node):
    """A numbered placeholder moved past the values that the code passes, or the first one left out; in a Text's own
    string that has none, one put past them."""
    text = eval_string(file.text_of(node.start))
    numbered = list(NUMBERED.finditer(text))
    if not numbered:
        new = text + ' {3}'
        rewrite_string(file, node, new)
        return f'{describe(file, node)}: a placeholder {{3}} put in a text that a Text shows: "{new}"'
    found = random_source.choice(numbered)
    if random_source.randrange(3) == 0 and found.group(1) == '0' and len(numbered) == 1:
        new, what = text[:found.start()] + text[found.end():], 'left out'
    else:
        beyond = max(int(m.group(1)) for m in numbered) + 1
        new, what = text[:found.start()] + '{' + str(beyond) + found.group(2) + '}' + text[found.end():], 'moved past the others'
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the placeholder {found.group()} {what}: "{new}"'


RICH_TAG = re.compile(r'<(color|size)=[^<>]*>(.*?)</\1>')


def rich_tag_sites(file):
    return strings_matching(file, RICH_TAG)


def rich_tag(random_source, file, node):
    """A colour or size tag of a text misspelt, left open or closed as the other."""
    text, found = chosen_match(random_source, file, node, RICH_TAG)
    name = found.group(1)
    opening = found.group()[:found.start(2) - found.start()]
    how = random_source.randrange(3)
    if how == 0:
        spelt = misspell(random_source, name)
        new, what = text[:found.start()] + opening.replace(name, spelt, 1) + found.group(2) + f'</{spelt}>' + text[found.end():], 'misspelt'
    elif how == 1:
        new, what = text[:found.start()] + opening + found.group(2) + text[found.end():], 'left open'
    else:
        other = 'size' if name == 'color' else 'color'
        new, what = text[:found.start()] + opening + found.group(2) + f'</{other}>' + text[found.end():], 'closed as the other'
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the tag {opening} {what}: "{new}"'


def config_tag_sites(file):
    return strings_matching(file, MARKUP_TAG, in_tables=False)


def config_tag(random_source, file, node):
    """A markup tag in a text written outside the tables, as a currency's icon or a style's prefix, broken."""
    text, found = chosen_match(random_source, file, node, MARKUP_TAG)
    how = random_source.randrange(3)
    if how == 0:
        new, what = text[:found.end() - 1] + text[found.end():], "without its '>'"
    elif how == 1:
        name, _, value = found.group()[1:-1].partition('=')
        new, what = text[:found.start()] + f'<{name}={misspell(random_source, value)}>' + text[found.end():], 'misspelt'
    else:
        new, what = text[:found.end()] + '{0}' + text[found.end():], 'followed by a placeholder that nothing fills'
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the tag {found.group()} {what}: "{new}"'


def variable_sites(file):
    """The global variables' file: a group's name, a variable that the code sets (a number's name), or the entry that a
    text variable names."""
    if file.path != 'text/variables.json':
        return []
    return [n for n in members(file) if n.parent is file.root or n.kind in ('number', 'string')]


def spoilt_variable(random_source, file, node):
    """A variable's name misspelt or its case changed, or the entry that it names misspelt: refused in the variables'
    file, not in the texts that name the variable."""
    if node.kind == 'string' and random_source.randrange(2):
        old = eval_string(file.text_of(node.start))
        new = old + random_source.choice('SX')
        rewrite_string(file, node, new)
        return f'{describe(file, node)}: the entry "{old}" made "{new}"', file.path
    old = file.key_name(node)
    new = old[0].swapcase() + old[1:] if random_source.randrange(2) else misspell(random_source, old)
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'{describe(file, node)}: the variable "{old}" written "{new}"', file.path


def english_texts(files):
    """Each English text by its "Table/KEY"."""
    texts = {}
    for file in files:
        if file.path.startswith('text/en/') and file.root is not None and file.root.kind == 'object':
            table = file.path.split('/')[2].removesuffix('.json')
            for node in file.root.children:
                if node.kind == 'string':
                    texts[f'{table}/{file.key_name(node)}'] = eval_string(file.text_of(node.start))
    return texts


def placeholders_of(text):
    return set(re.findall(r'\{([^{}:]+)', text))


def other_shapes(file, entry):
    """The texts that other files name, with a placeholder that the entry lacks."""
    wanted = placeholders_of(TEXTS[entry])
    return sorted(key for key, text in TEXTS.items() if key != entry and placeholders_of(text) - wanted
                  and NAMED.get(key, set()) - {file.path})


def variable_shape_sites(file):
    """A text variable, which names a table's entry."""
    if file.path != 'text/variables.json':
        return []
    return [n for n in members(file) if n.kind == 'string' and (entry := eval_string(file.text_of(n.start))) in TEXTS
            and other_shapes(file, entry)]


def variable_shape(random_source, file, node):
    """A text variable pointed at another real text, which the game shows elsewhere with other values: refused in the
    variables' file, not in the text that is right where the game shows it."""
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(other_shapes(file, old))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the variable\'s text "{old}" made "{new}", of another shape', file.path


def null_text_sites(file):
    """A field that names the text that the game shows, in a config, a level or a list entry of one."""
    if not file.path.startswith(('config/', 'levels/')):
        return []
    return [n for n in members(file) if n.kind == 'string' and eval_string(file.text_of(n.start)) in TEXTS]


def null_text(random_source, file, node):
    """Null, or an empty text, in place of a text that the game shows, such as an item's, an offer's or a hero's title
    or a currency's name."""
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(['null', '""'])
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: gave {new} in place of the text "{old}"'


def reference_kind_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and n.parent is not None
            and (n.key is None or file.key_name(n) != 'extends')
            and (target := referred(file, n)) and not is_base(target)]


def reference_kind(random_source, file, node):
    """A reference made to name a real asset of another folder, and so of another kind: refused where it is written,
    also where an heir writes an object over it."""
    old = referred(file, node)
    folder = old.split('/')[:2]
    new = random_source.choice(sorted(d for d in ASSETS if not is_base(d) and d.split('/')[:2] != folder))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the reference "{old}" made "{new}", of another kind'


def code_entries():
    """Each table and key that the code asks for by name."""
    entries = set()
    source = os.path.join(os.path.dirname(os.path.realpath(__file__)), '..', 'src')
    for root, _, names in os.walk(source):
        for name in names:
            if name.endswith(('.cpp', '.h')):
                with open(os.path.join(root, name), encoding='utf-8') as code:
                    entries.update(CODE_ENTRY.findall(code.read()))
    return entries


def code_text_sites(file):
    if not file.path.startswith('text/en/'):
        return []
    table = file.path.split('/')[2].removesuffix('.json')
    return [n for n in members(file) if n.parent is file.root and (table, file.key_name(n)) in CODE_ENTRIES]


def removed_code_text(random_source, file, node):
    file.replace(*file.span(node), '')
    return f'removed the entry "{file.key_name(node)}", which the code shows'


def empty_text_sites(file):
    if not file.path.startswith('text/en/'):
        return []
    return [n for n in members(file) if n.parent is file.root and n.kind == 'string']


def empty_text(random_source, file, node):
    file.replace(file.offset(node.start), file.end_offset(node.start), random_source.choice(['""', '" "']))
    return f'emptied the text "{file.key_name(node)}"'


def null_value_sites(file):
    return [n for n in members(file) if n.kind in ('object', 'list')]


def null_value(random_source, file, node):
    file.replace(file.offset(node.start), file.end_offset(node.end), 'null')
    return f'{describe(file, node)}: gave null in place of {"an object" if node.kind == "object" else "a list"}'


def unknown_null_sites(file):
    return [n for n in file.nodes if n.kind == 'object' and n.children and file.path.startswith(('templates/', 'config/', 'levels/'))]


def unknown_null(random_source, file, node):
    """A member that removes nothing: a made-up component, or a misspelt one being taken back."""
    named = [file.key_name(child) for child in node.children if child.key is not None]
    key = misspell(random_source, random_source.choice(named)) if named and random_source.randrange(2) else 'Bogus_Component'
    file.replace(file.end_offset(node.start), file.end_offset(node.start), f' {quote(key)}: null,')
    return f'{describe(file, node)}: added "{key}": null'


def tag_layer_sites(file):
    return [n for n in file.nodes if n.kind == 'object' and {'tag', 'layer'} & {file.key_name(c) for c in n.children if c.key is not None}]


def tag_layer(random_source, file, node):
    """Swaps a tag and a layer, or puts another one's name, or a misspelt one, in one of them."""
    labels = {file.key_name(c): c for c in node.children if c.key is not None and file.key_name(c) in ('tag', 'layer')}
    if len(labels) == 2 and random_source.randrange(2):
        tag, layer = labels['tag'], labels['layer']
        tag_text, layer_text = file.text_of(tag.start), file.text_of(layer.start)
        first, second = sorted([(tag, layer_text), (layer, tag_text)], key=lambda pair: -pair[0].start)
        for target, text in (first, second):
            file.replace(file.offset(target.start), file.end_offset(target.start), text)
        return f'{describe(file, node)}: swapped the tag {tag_text} and the layer {layer_text}'
    key, target = random_source.choice(sorted(labels.items()))
    old = eval_string(file.text_of(target.start))
    new = random_source.choice(['Map', 'TileMap', 'HitBox', 'Hero', misspell(random_source, old)])
    new = new if new != old else old + 's'
    file.replace(file.offset(target.start), file.end_offset(target.start), quote(new))
    return f'{describe(file, target)}: the {key} "{old}" made "{new}"'


# Fields that name the counter in which the code shows one currency, or the text that it shows in one case, by the
# component that holds them.
COUNTER_FIELDS = {'ResourcePanelController': ('coinCurrencyDisplay', 'diamondCurrencyDisplay', 'energyCurrencyDisplay'),
                  'GetMoreEnergyScreen': ('timeLeftLocalizedString', 'fullLocalizedString')}


def counter_sites(file):
    return [n for n in file.nodes if n.kind == 'object' and file.key_name(n) in COUNTER_FIELDS
            and sum(member_of(file, n, key) is not None for key in COUNTER_FIELDS[file.key_name(n)]) >= 2]


def swapped_counters(random_source, file, node):
    """Two counters of one panel swapped: the coins shown in the counter with the diamond's icon."""
    fields = [c for key in COUNTER_FIELDS[file.key_name(node)] if (c := member_of(file, node, key)) is not None]
    a, b = random_source.sample(fields, 2)
    a_text, b_text = file.text_of(a.start), file.text_of(b.start)
    for target, text in sorted([(a, b_text), (b, a_text)], key=lambda pair: -pair[0].start):
        file.replace(file.offset(target.start), file.end_offset(target.start), text)
    return f'{describe(file, node)}: swapped the counters {a_text} of {file.key_name(a)} and {b_text} of {file.key_name(b)}'


def wave_sites(file):
    """A lane's line of phrases: a digit's value, or its "monsters"."""
    return [n for n in members(file) if n.kind == 'string' and file.path.startswith('levels/')
            and ((len(file.key_name(n)) == 1 and file.key_name(n).isdigit()) or file.key_name(n) == 'monsters')]


def huge_wave(random_source, file, node):
    """A slip of a few digits in a wave: a step of thousands, a wait or an interval of days."""
    old = eval_string(file.text_of(node.start))
    phrases = old.split(',')
    i = random_source.randrange(len(phrases))
    how = random_source.randrange(3)
    if how == 0:
        phrases[i] = re.sub(r'^(\s*)\d+', lambda m: m.group(1) + random_source.choice(['10000', '1000', '101']), phrases[i])
    elif how == 1:
        phrases.insert(i, ' wait ' + random_source.choice(['1000000', '86400', '61']))
    else:
        phrases[i] = re.sub(r'every [\d.]+', 'every ' + random_source.choice(['100000', '3600', '61']), phrases[i]) \
            if 'every' in phrases[i] else phrases[i] + ' every 3600'
    new = ','.join(phrases).strip()
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "{old}" made "{new}"'


def lane_digit_sites(file):
    """A wave's lane, written under the digit of its spawn point."""
    return [n for n in members(file) if file.path.startswith('levels/') and len(file.key_name(n)) == 1
            and file.key_name(n).isdigit() and n.parent.parent is not None and n.parent.parent.key is not None
            and file.key_name(n.parent.parent) == 'waves']


def lane_digit(random_source, file, node):
    """A lane moved to a spawn point that the map does not place, or that no spawn point is (7, 0)."""
    old = file.key_name(node)
    rows = ''.join(eval_string(file.text_of(n.start)) for n in file.nodes if n.kind == 'string'
                   and n.parent is not None and n.parent.key is not None and file.key_name(n.parent) == 'rows')
    new = random_source.choice([d for d in '0123456789' if d not in rows])
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'{describe(file, node)}: the lane {old} made {new}'


# Curves whose keys are written [time, value]: a clip's tracks, an ease, a particle's over its life.
CURVES = ('x', 'y', 'rotation', 'scale', 'scaleX', 'scaleY', 'alpha', 'posCurve', 'sizeOverLife', 'alphaOverLife',
          'ease', 'movementSpeedCurve', 'scaleCurve', 'inEaseCurve', 'outEaseCurve', 'jumpAnimationCurve',
          'moveAnimationCurve', 'textAnimationCurve', 'showAnimationCurve', 'hideAnimationCurve')


def key_time_sites(file):
    """The time of a curve's last key, a share of the whole."""
    sites = []
    for n in members(file):
        if n.kind != 'list' or file.key_name(n) not in CURVES or not n.children:
            continue
        last = n.children[-1]
        if all(c.kind == 'list' for c in n.children) and last.children and last.children[0].kind == 'number':
            sites.append(last.children[0])
    return sites


def key_time(random_source, file, node):
    """A key's time written in seconds past the end, as 1.7 for 0.7 of a clip, or by its frame."""
    old = file.text_of(node.start)
    new = random_source.choice([f'{float(old) + 1:g}', f'{float(old) * 60 or 60:g}', '-0.5'])
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: a key at {old} made {new}, outside 0..1'


def skip_index_sites(file):
    """A field that names a step of its tutorial: a skip's target, or the step that an objective waits for."""
    return [n for n in members(file) if n.kind == 'number' and file.key_name(n) in ('skipToIndex', 'stepIndexToWait')]


def skip_index(random_source, file, node):
    old = file.text_of(node.start)
    new = random_source.choice(['42', '-1', '9', '30'])
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: {file.key_name(node)} {old} made {new}, beyond the steps'


def falling_step_sites(file):
    """The count of an objective's step after the first of its chain, each step being a threshold above the last."""
    return [n for n in members(file) if n.kind == 'number' and file.key_name(n) == 'count'
            and file.path.startswith('config/objectives/') and n.parent.parent is not None
            and n.parent.parent.kind == 'list' and (file.key_name(n.parent.parent) or '').rstrip('+') == 'chain'
            and n.parent.parent.children.index(n.parent) > 0]


def falling_step(random_source, file, node):
    """A step's count moved to that of the step before or below it, as a digit dropped or a line pasted out of turn."""
    steps = node.parent.parent.children
    index = steps.index(node.parent)
    counts = [c for c in steps[index - 1].children if file.key_name(c) == 'count']
    last = int(float(file.text_of(counts[0].start))) if counts else 1
    old = file.text_of(node.start)
    new = str(random_source.choice([last, max(1, last // 10), max(1, last - 1)]))
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: count {old} made {new}, not above the step before, at {last}', file.path


def falling_row_sites(file):
    """An amount of an upgrade's cost after its first level, and a rarity's maxLevel after the first rarity's: each is
    no lower than the one before."""
    sites = []
    for n in members(file):
        if n.kind != 'number':
            continue
        key = file.key_name(n)
        if key == 'amount' and file.path.startswith('config/upgrades/costs/'):
            row = n.parent.parent.parent if n.parent.parent is not None else None
            if row is not None and row.parent is not None and row.parent.kind == 'list' and \
                    row.parent.children.index(row) > 0:
                sites.append(n)
        elif key == 'maxLevel' and file.path.startswith('config/items/rarities') and n.parent.parent is not None:
            if n.parent.parent.children.index(n.parent) > 0:
                sites.append(n)
    return sites


def falling_row(random_source, file, node):
    """A level's cost or a rarity's maxLevel made lower than the one before it, as a digit dropped."""
    if file.key_name(node) == 'amount':
        row = node.parent.parent.parent
        before_row = row.parent.children[row.parent.children.index(row) - 1]
        costs = [c for c in before_row.children if file.key_name(c) == 'costs']
        index = node.parent.parent.children.index(node.parent)
        before = costs[0].children[index] if costs and index < len(costs[0].children) else None
        amounts = [c for c in before.children if file.key_name(c) == 'amount'] if before is not None else []
    else:
        before = node.parent.parent.children[node.parent.parent.children.index(node.parent) - 1]
        amounts = [c for c in before.children if file.key_name(c) == 'maxLevel']
    last = int(float(file.text_of(amounts[0].start))) if amounts else 2
    old = file.text_of(node.start)
    new = str(random_source.choice([max(1, last // 10), max(1, last - 1)]))
    if int(new) >= last:
        new = '0' if file.key_name(node) == 'amount' else '1'
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: {old} made {new}, below the {last} before it', file.path


def written_sites(path, key, text):
    """The members of one file with that key, written as that text."""
    return lambda file: [n for n in members(file) if file.path == path
                         and file.key_name(n) == key and file.text_of(n.start) == text]


# A hero that must be unlocked, whose offer sells it.
free_hero_sites = written_sites('config/hero-selection.json', 'needsUnlocking', 'true')


def free_hero(random_source, file, node):
    """A hero for sale made free, so that its offer shows no price."""
    file.replace(file.offset(node.start), file.end_offset(node.start), 'false')
    return f'{describe(file, node)}: needsUnlocking true made false, with its offer still in the shop', file.path


LISTED_ID_KEYS = ('unitCategoriesToFilter', 'elementsToAvoid')  # bare lists of ids, each a known category or element


def listed_id_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and n.key is None and n.parent is not None
            and n.parent.kind == 'list' and n.parent.key is not None and file.key_name(n.parent) in LISTED_ID_KEYS]


def listed_id(random_source, file, node):
    """An id in a bare list of ids written in the plural or by another case, so that it matches nothing."""
    old = eval_string(file.text_of(node.start))
    new = old + 's' if random_source.randrange(2) else old.lower()
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the id "{old}" respelt "{new}"'


# A product of the store that the store keeps, which the shop may sell a hero with.
kept_product_sites = written_sites('config/sdk/iap-config.json', 'type', '"NonConsumable"')


def consumed_product(random_source, file, node):
    """A kept product made Consumable, so that what it buys is not restored on the next start."""
    file.replace(file.offset(node.start), file.end_offset(node.start), '"Consumable"')
    return f'{describe(file, node)}: NonConsumable made Consumable', file.path


ADDRESS_KEYS = ('storeUrl', 'httpTimeSources', 'url')  # fields that hold web addresses
HOST_KEYS = ('ntpHosts',)  # fields that hold host names


def address_sites(file):
    """A web address or a host name of an sdk config or a service, alone or in a list."""
    def key_of(node):
        return file.key_name(node.parent if node.key is None and node.parent is not None else node)
    return [n for n in file.nodes if n.kind == 'string' and (n.key is not None or n.parent.kind == 'list')
            and key_of(n) in ADDRESS_KEYS + HOST_KEYS and file.path.startswith('config/')]


def spoilt_address(random_source, file, node):
    """A web address without its scheme, which opens nothing, or a host name with one, which never answers."""
    text = eval_string(file.text_of(node.start))
    key = file.key_name(node.parent if node.key is None else node)
    new = text.split('://', 1)[-1] if key in ADDRESS_KEYS else random_source.choice(['ntp://', 'https://']) + text
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "{text}" made "{new}"', file.path


# Numbers that the code waits on, moves by, multiplies by or sizes with, by key, and the files or holders they are in.
BOUNDED = {
    'reviveOfferDuration': 'config/services/', 'projectileSpeed': 'config/', 'hudHeight': 'scenes/',
    'speedToSet': 'config/arsenal/debuffs', 'freeAttempts': 'config/game-modes/', 'damageInterval': 'config/arsenal/debuffs',
    'totalDuration': 'config/arsenal/debuffs', 'dateChangeCheckTimerDuration': 'config/sdk/',
    'autoSkipDuration': 'config/tutorials/', 'delay': 'config/tutorials/', 'intervalBetweenDrops': 'templates/buildings',
    'minFillThreshold': 'templates/', 'size': 'config/text-styles',
    'ySize': ('templates/world-map/dot-group', 'templates/wood/'), 'xSize': 'templates/wood/',
    'randomOffset': ('config/combat/', 'config/units/'), 'range': 'config/units/', 'count': 'config/objectives/',
    'amount': ('config/upgrades/costs/', 'config/objectives/', 'config/shop/', 'config/wave-rewards/', 'config/offers',
               'config/services/app/cheats'),
    'xPosition': 'levels/',
    'health': 'levels/', 'minPercent': 'config/units/', 'maxPercent': 'config/units/',
    'itemLevel': 'config/game-modes/', 'maxLevel': 'config/items/rarities', 'hitInterval': 'config/arsenal/',
    'bounceCount': 'config/combat/', 'bounceRange': 'config/combat/', 'maxHitCount': 'config/combat/',
    'interactionDuration': 'config/services/', 'blockPercentage': 'config/units/',
    'receivedDamageCapPercent': 'config/units/', 'timeToReceiveNextDamage': 'config/units/',
    'constantSpreadInterval': 'config/arsenal/', 'constantSpreadRange': 'config/arsenal/',
    'onUnitDiedSpreadRange': 'config/arsenal/', 'maxDuration': 'config/arsenal/', 'healthPercent': 'config/wave-rewards/',
    'resourceCollectRange': 'config/units/', 'heroFollowRange': 'config/units/', 'reviveDelay': 'config/services/',
    'activeOrbLimit': 'config/services/', 'resumeGameCountLimit': 'config/services/',
    'distanceBetweenPreviews': 'config/services/', 'collectDelay': 'config/offers', 'buttonOffset': 'config/flourishes',
    'spawnCount': 'config/tutorials/', 'selectionCount': 'config/items/', 'maxFileBytes': 'config/sdk/',
    'energyCount': 'config/sdk/', 'useCount': 'config/wave-rewards/', 'minDistanceToCollect': 'templates/wood/',
    'spacing': 'templates/ui/', 'areaDamageRadius': 'config/combat/', 'countLimit': 'config/combat/',
    'damageReduceValue': 'config/combat/', 'videoSeconds': 'config/sdk/', 'loadSeconds': 'config/sdk/',
    'major': 'config/build-tool', 'minor': 'config/build-tool', 'delayBetweenSameClips': 'config/services/app/',
    'targetWoodAmount': 'config/tutorials/', 'countToWait': 'config/tutorials/',
    'minNumberOfUpgradeableItems': 'config/tutorials/', 'minUpgradeAbleNewItems': 'config/tutorials/',
    'minNumberOfUpgradeable': 'config/tutorials/', 'minNumberOfNewItems': 'config/tutorials/',
    'rarityValueManipulation': 'templates/', 'rarityDelta': 'templates/', 'extraTowerCount': 'templates/windows/',
    'rarityValue': 'config/shop/', 'sortingOrder': 'templates/sdk/purchase-sheet',
    'resourceAmount': 'config/services/app/cheats', 'walletAmount': 'config/services/app/cheats',
    'enemyScaleFactor': 'config/services/metagame/', 'uiScale': 'templates/units/', 'scale': 'config/biomes/',
}
# A fusion moves a rarity one step: the fuse windows' offsets, of which a sign or a digit is the slip.
RARITY_STEPS = {'rarityValueManipulation': ('2', '-2', '100'), 'rarityDelta': ('1', '-2', '100')}
BOUNDED['totalDuration'] = BOUNDED['damageInterval'] = 'config/arsenal/'
# A template's component by its key alone, where no other holder has one of that name.
BOUNDED.update({key: 'templates/' for key in (
    'countDownTextPunchDuration', 'countDownTextPunchStrength', 'overallFadeInDuration', 'rotationSpeedMultiplier',
    'dotSpacing', 'minTouchSize')})
# Shares and multipliers, which may be negative: only a percent written as a whole number is out of their bounds.
SHARES = ('baseDamagePercentToAdd', 'damagePercentageToAdd', 'rangePercentageToAdd', 'cooldownPercentageToReduce',
          'critChancePercentToAdd', 'critDamagePercentToAdd', 'baseHealthPercentageToIncrease', 'healAmountPerWaveToAdd',
          'movementSpeedPercentToAdd', 'projectilePercentageSpeedToAdd', 'dodgeChanceToIncrease', 'resistancePercent',
          'blockChanceToIncrease', 'damageMultiplier', 'stackDamageMultiplier', 'spreadDamageMultiplier',
          'multiplierToAdd', 'priceMultiplier', 'percentToHeal', 'percentageToLosePerHit')
BOUNDED.update({key: 'config/' for key in SHARES})
# Numbers by their key and that of the component or record that holds them, in any file: a size, a scale, a
# duration, a share, a radius.
BOUNDED_HOLDERS = {
    'alpha': 'CanvasGroup', 'radius': ('CircleCollider', 'spellBehaviourSettings', 'RingRenderer'),
    'speed': ('movement', 'trajectoryPreferences', 'ParticleSystem'), 'size': ('Text', 'ParticleSystem'),
    'lifetime': ('ParticleSystem',), 'minScale': ('Text',),
    'minimumWidth': ('Camera',), 'orthographicSize': ('Camera',), 'thickness': ('RingRenderer',),
    'width': ('LineRenderer',), 'spriteScale': ('Image',), 'duration': ('TweenAnimation', 'floaterAnimationSettings',
    'cameraShakeSettings'), 'delay': ('TweenAnimation',), 'rate': ('ParticleSystem',), 'drag': ('ParticleSystem',),
    'maxParticles': ('ParticleSystem',), 'intensity': ('cameraShakeSettings', 'showVignetteSettings'),
    'showDuration': ('showVignetteSettings',), 'maxScale': ('trajectoryPreferences',), 'aimDuration':
    ('laserTargetingSettings',), 'clearance': ('MainCameraController',), 'bannerEaseSeconds': ('MainCameraController',),
    'strength': ('CharacterTint',), 'offlineHours': ('notificationTrigger',), 'amount': ('SpendCurrencyButton',),
    'scale': ('GainableControllerFromGainVisualService',),
}
# Scales that a component or a record gives an object or a sprite, whose point slips as an object's own scale's does.
SCALES = ('scale', 'enemyScaleFactor', 'uiScale')
# Numbers whose bounds begin above 0, where a slip of 0 is refused too.
ABOVE_ZERO = ('radius', 'minimumWidth', 'orthographicSize', 'spriteScale', 'size', 'maxParticles', 'hitBoxShare',
              'reviveOfferDuration', 'areaDamageRadius', 'countLimit', 'videoSeconds')
# Lists whose every number is bounded.
BOUNDED_LISTS = {'buyOfferPriceList': 'config/services/ingame/', 'hitBoxShare': 'templates/'}


def bounded_sites(file):
    sites = []
    for n, key, holder_key in keyed_members(file, 'number'):
        if key in BOUNDED and file.path.startswith(BOUNDED[key]):
            if key == 'count' and member_of(file, n.parent, 'rewards') is None:
                continue
            sites.append(n)
        elif key in BOUNDED_HOLDERS and holder_key in BOUNDED_HOLDERS[key]:
            sites.append(n)
        elif (re.fullmatch(r'[a-z]\w*(?:Duration|Delay)', key) and holder_key and holder_key[:1].isupper()
              and file.path.startswith(('templates/', 'scenes/'))):
            sites.append(n)  # a component's time to show, fade, fill or wait
        elif key == 'scale' and file.path.startswith(('templates/', 'scenes/')) and is_tree_object(file, n.parent):
            sites.append(n)  # an object's own scale, which may mirror it but not grow it a hundred times
        elif is_tweened_scale(file, n):
            sites.append(n)  # a scale that a tween goes to or starts from, by its property or by default
    for n in members(file):
        if n.kind == 'list' and file.path.startswith(BOUNDED_LISTS.get(file.key_name(n), '\0')):
            sites.extend(entry for entry in n.children if entry.kind == 'number')
        elif n.kind == 'list' and (is_tweened_scale(file, n) or (
                file.key_name(n) == 'scale' and file.path.startswith(('templates/', 'scenes/'))
                and is_tree_object(file, n.parent))):
            sites.extend(entry for entry in n.children if entry.kind == 'number')  # one axis of [x, y]
    return sites


SCALE_PROPERTIES = ('Scale', 'ScaleX', 'ScaleY')


def is_tweened_scale(file, node):
    """A `TweenAnimation`'s "from" or "to" of a scale: its property is one, or is left out, for Scale."""
    holder = node.parent
    if file.key_name(node) not in ('from', 'to') or holder is None or holder.key is None \
            or file.key_name(holder).split('#')[0] != 'TweenAnimation':
        return False
    written = member_of(file, holder, 'property')
    return written is None or (written.kind == 'string' and eval_string(file.text_of(written.start)) in SCALE_PROPERTIES)


def scale_of(file, node):
    """Whether the number is a scale of an object or of a tween, or an axis of one."""
    named = node if node.key is not None else node.parent
    return named is not None and named.key is not None and (
        is_tweened_scale(file, named) or (file.key_name(named) == 'scale' and is_tree_object(file, named.parent)))


def is_world_canvas(file, node):
    """An object that holds a canvas in the world, whose scale turns its pixels into world units."""
    canvas = member_of(file, node, 'Canvas')
    mode = member_of(file, canvas, 'mode') if canvas is not None and canvas.kind == 'object' else None
    return mode is not None and mode.kind == 'string' and eval_string(file.text_of(mode.start)) == 'World'


def out_of_bounds(random_source, file, node):
    """A sign slipped in, or a few digits too many: a negative number, or one ten thousand times as large."""
    old = file.text_of(node.start)
    value, key = float(old), file.key_name(node)
    if key == 'count' and file.path in ('config/objectives/daily.json', 'config/objectives/weekly.json'):
        new = random_source.choice(['0', '-5', str(int(value) * 10000000)])  # a quest that a day or a week cannot meet
    elif key == 'count' and file.path in ('config/objectives/daily-chests.json', 'config/objectives/weekly-chests.json'):
        new = random_source.choice(['0', str(int(value) * 1000)])  # a chest that its period's quests cannot fill
    elif key in ('count', 'health'):
        new = random_source.choice(['0', '-5'])
    elif key == 'xPosition':
        new = f'{value + 400:g}'
    elif key == 'amount':
        new = random_source.choice([f'{-abs(value) or -1:g}', '1000000000'])
    elif key in RARITY_STEPS:
        new = random_source.choice(RARITY_STEPS[key])
    elif key == 'sortingOrder':
        new = f'{-abs(value) or -1:g}'  # the purchase sheet put beneath the busy window that is up while it asks
    elif key == 'dotSpacing' and member_of(file, node.parent, 'dotSpeed') is not None:
        new = random_source.choice(['0', f'{-abs(value) or -1:g}'])  # a marching line whose dots are gone
    elif key in SHARES:
        new = f'{value * 10000 or 10000:g}'
    elif key == 'scale' and is_world_canvas(file, node.parent):
        new = f'{value * 100:g}'  # the point slipped: a canvas in the world whose pixels cover the level
    elif scale_of(file, node) or key in SCALES:
        # The point slipped, so that the object covers the screen; a scale too small for that grows ten thousand times.
        new = f'{value * 100:g}' if abs(value) >= 0.2 else f'{(value or 1) * 10000:g}'
    elif key in ABOVE_ZERO or file.key_name(node.parent) in ABOVE_ZERO:
        new = random_source.choice(['0', f'{-abs(value) or -1:g}', f'{value * 10000 or 10000:g}'])
    else:
        new = random_source.choice([f'{-abs(value) or -1:g}', f'{value * 10000 or 10000:g}'])
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: {old} made {new}, out of its bounds'


# Numbers written [min, max]: a particle's spreads, a sound's added pitch, a volley's stray; and a rect written by its
# corners, [min x, min y, max x, max y], as an object's four anchors.
RANGES = ('lifetime', 'speed', 'size', 'direction', 'rotation', 'spin', 'randomPitchToAddMinMax', 'rotationRandomMinMax')
CORNERS = ('anchor',)


def backwards_range_sites(file):
    def numbers(n):
        return [float(file.text_of(entry.start)) for entry in n.children]
    return [n for n in members(file) if n.kind == 'list' and all(entry.kind == 'number' for entry in n.children)
            and ((file.key_name(n) in RANGES and len(n.children) == 2 and numbers(n)[0] < numbers(n)[1]
                  and (file.key_name(n).endswith('MinMax') or file.key_name(n.parent) == 'ParticleSystem'))
                 or (file.key_name(n) in CORNERS and len(n.children) == 4
                     and (numbers(n)[0] < numbers(n)[2] or numbers(n)[1] < numbers(n)[3])))]


def backwards_range(random_source, file, node):
    """A range's two ends swapped, its max written first; or a rect's two corners, its max corner first."""
    ends = [file.text_of(entry.start) for entry in node.children]
    swapped = ends[len(ends) // 2:] + ends[:len(ends) // 2]
    file.replace(file.offset(node.start), file.end_offset(node.end), f'[{", ".join(swapped)}]')
    return f'{describe(file, node)}: [{", ".join(ends)}] written backwards'


def key_case_sites(file):
    return [n for n in members(file) if file.key_name(n)[:1].isalpha()]


def key_case(random_source, file, node):
    old = file.key_name(node)
    new = old[0].swapcase() + old[1:]
    if old in ('extends', 'type') or random_source.randrange(2):
        new = old.upper() if old.islower() and random_source.randrange(2) else new
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'the key "{old}" written "{new}"'


def list_plus_sites(file):
    """A list member of a document that extends another, where a `+` adds to what it inherits."""
    extends = any(file.key_name(n) == 'extends' for n in members(file))
    return [n for n in members(file) if n.kind == 'list' and extends]


def list_plus(random_source, file, node):
    """A `+` added, so that a list meant to replace its inherited one adds to it, or dropped, so that it replaces it."""
    old = file.key_name(node)
    new = old[:-1] if old.endswith('+') else old + '+'
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'the list "{old}" written "{new}"'


def short_list_sites(file):
    """A margin or an anchor of a template's object written as four numbers, which may also be one point's two."""
    if not file.path.startswith(('templates/', 'scenes/')):
        return []
    return [n for n in members(file) if file.key_name(n) in ('margin', 'anchor') and n.kind == 'list'
            and len(n.children) == 4 and all(c.kind == 'number' for c in n.children)]


def short_list(random_source, file, node):
    """Its last number left out, as a hand does that types the four sides and stops at three."""
    last = node.children[-1]
    file.replace(file.end_offset(node.children[-2].start), file.end_offset(last.start), '')
    numbers = ', '.join(file.text_of(c.start) for c in node.children)
    return f'the {file.key_name(node)} [{numbers}] written without its last number'


# References that are of the right type but mean another kind of thing: a unit's category, side or state machine,
# what a level is lost with and for, the category that a wave reward, an item's patch or a rune is for (a rune's, one
# of buildings without a rune slot, as the town house's or the traps'), the template
# of a shop category (another's), the points that a quest pays or that chests count (another tab's), or a spawn
# locator's name (another's), swapped for another real one.
MEANING_KEYS = {'unitCategoryId': ('config/units/', 'config/game-modes/', 'config/wave-rewards/'),
                'faction': ('config/units/heroes', 'config/units/pets', 'config/units/buildings'),
                'levelFailReason': ('config/game-modes/',), 'baseStateMachine': ('config/',),
                'basePatchUnitCategoryId': ('config/items/',), 'addPatchUnitCategoryId': ('config/items/',),
                'targetUnitCategory': ('config/arsenal/',), 'categoryTemplate': ('config/shop/',),
                'idName': ('config/objectives/',), 'objectivePointsId': ('config/objectives/',),
                'locatorName': ('config/spawn-locators',)}
# Keys whose values are drawn from another key's: every field that names a unit category takes any category.
MEANING_POOLS = {'basePatchUnitCategoryId': 'unitCategoryId', 'addPatchUnitCategoryId': 'unitCategoryId',
                 'targetUnitCategory': 'unitCategoryId'}


def meaning_pool(key):
    return MEANINGS.get(MEANING_POOLS.get(key, key), set())


def values_by_key(files, keys):
    """Every value that each of these keys has somewhere."""
    values = {key: set() for key in keys}
    for file in files:
        for node in members(file):
            if node.kind == 'string' and file.key_name(node) in values:
                values[file.key_name(node)].add(eval_string(file.text_of(node.start)))
    return values


def meaning_sites(file):
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) in MEANING_KEYS
            and file.path.startswith(MEANING_KEYS[file.key_name(n)])
            and len(meaning_pool(file.key_name(n))) > 1]


def wrong_meaning(random_source, file, node):
    key, old = file.key_name(node), eval_string(file.text_of(node.start))
    new = random_source.choice(sorted(meaning_pool(key) - {old}))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the {key} "{old}" made "{new}", another real one'


# Fields that take a building's unit id, by the files that hold them.
BUILDING_ID_FIELDS = {'buildingIdList': ('config/services/app/unit-config',),
                      'metaGameTowerUpgradeUnitIds': ('config/services/app/upgrade',),
                      'unitId': ('config/upgrades/buildings', 'config/currencies')}


def other_unit_ids(files):
    """The unit ids of the units that are not buildings: monsters, heroes, pets."""
    return sorted({eval_string(f.text_of(n.start)) for f in files
                   if f.path.startswith('config/units/') and not f.path.startswith('config/units/buildings')
                   for n in members(f) if n.kind == 'string' and f.key_name(n) == 'unitId'})


def building_id_sites(file):
    sites = []
    for n in file.nodes:
        holder = n.parent if n.parent is not None and n.parent.kind == 'list' else n
        key = file.key_name(holder) if holder.key is not None else None
        if n.kind == 'string' and key in BUILDING_ID_FIELDS and file.path.startswith(BUILDING_ID_FIELDS[key]):
            sites.append(n)
    return sites


def other_unit(random_source, file, node):
    """A building's unit id made that of a real unit of another kind, a monster's or a hero's."""
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(OTHER_UNITS)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the building "{old}" made "{new}", a unit of another kind'


# Mistakes whose fault lies in one file while others use it. Each returns what it did and the file that a refusal must
# begin with, and a deleted file also what it deletes.
def document_of(file):
    return file.path.removesuffix('.json')


def is_shared(file):
    """A base, or a file that others extend."""
    own = document_of(file)
    return os.path.basename(own).startswith('_') or own in EXTENDED


def extended_documents(files):
    """Every document that some file extends, and every folder that a pattern covers, by who covers it."""
    extended, covered = set(), {}
    for file in files:
        for node in file.nodes:
            if node.kind != 'string':
                continue
            text = eval_string(file.text_of(node.start))
            if node.key is not None and file.key_name(node) == 'extends':
                extended.add(text)
                extended.add(text.rpartition('/')[0])  # an entry's bundle
            elif text.endswith('/*'):
                covered.setdefault(text[:-2], file.path)
    return extended, covered


def shared_value_sites(file):
    if not is_shared(file):
        return []
    # An id that is looked up by name may be misspelt on either side, which the looked-up kind tries.
    looked_up = looked_up_id_sites(file)
    return [n for n in misspell_value_sites(file) + number_sites(file)
            if n.key is not None and file.key_name(n) != 'extends' and n not in looked_up]


def shared_value(random_source, file, node):
    spoil = change_number if node.kind == 'number' else misspell_value
    return spoil(random_source, file, node) + ', in a file that others use', file.path


def wrong_extends_sites(file):
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'extends']


def bundle_bases(files, folder):
    """The bases of the bundles below a folder that give a type, or else an item class, themselves."""
    bases = []
    for file in files:
        root = file.root
        if not file.path.startswith(folder) or root is None or root.kind != 'object':
            continue
        for bundle in (n for n in root.children if file.key_name(n) == 'assets' and n.kind == 'object'):
            for entry in bundle.children:
                keys = {file.key_name(n) for n in entry.children} if entry.kind == 'object' else set()
                if file.key_name(entry).startswith('_') and keys & {'type', 'itemClassId'}:
                    bases.append(f'{document_of(file)}/{file.key_name(entry)}')
    return sorted(bases)


def other_kinds(file, node, old):
    """Bases of the same class as the one extended but of another kind, where the extending object takes its class
    from them: a building's or a hero's for a monster, or another item class's at the same rarity."""
    target = document_of(file) + old[1:] if old.startswith('./') else old
    if any(file.key_name(n) == 'type' for n in node.parent.children):
        return []
    if target.startswith('config/units/'):
        return [b for b in UNIT_BASES if b.split('/')[2] != target.split('/')[2]]
    # A level's stand made a spawn point, which the level makes itself.
    if file.path.startswith('levels/') and target.startswith('templates/level/stands/'):
        return ['templates/level/spawn-point']
    item = re.fullmatch(r'config/items/bases/_([a-z]+)-([a-z]+)', target)
    if item:
        return [b for b in ITEM_BASES if b.endswith('-' + item.group(2)) and f'/_{item.group(1)}-' not in b]
    return []


def wrong_extends(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    in_tree = (file.path if old.startswith('./') else old).startswith(('templates/', 'scenes/'))
    # A real document of the other kind, or an asset of another folder; or a base of another kind of the same class.
    others = [d for d in DOCUMENTS if d.startswith(('config/', 'levels/')) or not in_tree]
    others = [d for d in others if d.split('/')[:2] != old.split('/')[:2]]
    kin = other_kinds(file, node, old)
    new = random_source.choice(kin if kin and random_source.randrange(2) else others)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "extends" made "{new}", of another kind, for "{old}"', file.path


def base_child_key_sites(file):
    # A key of "children" that is a path overrides an inherited descendant, in a template that others take it from.
    if not file.path.startswith('templates/') or not is_shared(file):
        return []
    return [n for n in members(file) if n.parent.key is not None and file.key_name(n.parent) == 'children'
            and '/' in file.key_name(n)]


def base_child_key(random_source, file, node):
    old = file.key_name(node)
    steps = old.split('/')
    i = random_source.randrange(len(steps))
    steps[i] = misspell(random_source, steps[i])
    new = '/'.join(steps)
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(new))
    return f'{describe(file, node)}: the key "{old}" respelt "{new}", in a template that others use', file.path


def in_base_entry(file, node):
    """Whether a node lies in a base: a file whose name begins with "_", or a bundle's entry of such a name."""
    if is_shared(file):
        return True
    while node.parent is not None:
        if node.parent.parent is not None and node.parent.parent is file.root and file.key_name(node.parent) == 'assets':
            return file.key_name(node).startswith('_')
        node = node.parent
    return False


def base_template_sites(file):
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'template'
            and file.path.startswith('config/') and eval_string(file.text_of(n.start)).startswith('templates/')
            and in_base_entry(file, n)]


def base_template(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    # Another real template, of the same folder most often: a monster's for a hero, a base's, a window's.
    folder = old.rpartition('/')[0]
    near = [t for t in TEMPLATES if t != old and t.startswith(folder + '/')]
    new = random_source.choice(near if near and random_source.randrange(3) else [t for t in TEMPLATES if t != old])
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "template" made "{new}", another real template, for "{old}"', file.path


def template_extends_sites(file):
    """A child's "extends" at a template, in a template that nothing extends (a base's slip shows in its users), or in a
    level's decorations."""
    own = document_of(file)
    if not file.path.startswith(('templates/', 'levels/')) or os.path.basename(own).startswith('_') or own in EXTENDED:
        return []
    return [n for n in wrong_extends_sites(file) if n.parent.parent is not None and n.parent.parent.key is not None
            and file.key_name(n.parent.parent) == 'children' and eval_string(file.text_of(n.start)).startswith('templates/')]


def template_of_another_kind(random_source, file, node):
    """A child that extends a real template, made to extend another of the same folder, as a tab's for a button's."""
    old = eval_string(file.text_of(node.start))
    folder = old.rpartition('/')[0]
    others = [d for d in template_entries() if d.rpartition('/')[0] == folder and d != old and d != document_of(file)]
    if not others:
        others = [d for d in template_entries() if d != old and d != document_of(file)]
    new = random_source.choice(others)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "extends" made "{new}", a template of another kind, for "{old}"', file.path


def own_extends_sites(file):
    """A template file's own "extends" at a template, where the folder holds other templates that it could take."""
    if not file.path.startswith('templates/') or is_bundle(file) or os.path.basename(file.path).startswith('_'):
        return []
    folder = document_of(file).rpartition('/')[0]
    if not any(d.rpartition('/')[0] == folder and d != document_of(file) for d in template_entries()):
        return []
    return [n for n in wrong_extends_sites(file) if n.parent is file.root
            and eval_string(file.text_of(n.start)).startswith('templates/')]


def own_extends_sibling(random_source, file, node):
    """The template made to extend one beside it of another kind, as a tab for the row of a list: its users are
    right, and the template's own "extends" is to blame, once, not the sibling that serves its own users."""
    old = eval_string(file.text_of(node.start))
    own = document_of(file)
    folder = own.rpartition('/')[0]
    new = random_source.choice([d for d in template_entries() if d.rpartition('/')[0] == folder and d != own])
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "extends" made "{new}", a template beside it of another kind, for "{old}"', \
        file.path


def entry_kind_sites(file):
    """A template bundle's entry that extends a sibling and that other files extend, as the play button's look."""
    if not file.path.startswith('templates/') or not is_bundle(file):
        return []
    own = document_of(file)
    return [node for entry, (_, node) in sibling_links(file, 'extends').items() if f'{own}/{entry}' in EXTENDED]


def entry_of_another_kind(random_source, file, node):
    """The entry made to extend a real template outside its bundle, as a ribbon for a button: what its users write on
    it then lacks what they need, and the entry's "extends" is to blame, once."""
    old = eval_string(file.text_of(node.start))
    own = document_of(file)
    new = random_source.choice([d for d in template_entries() if not d.startswith(own + '/')])
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: "extends" made "{new}", a template of another kind than its siblings, for "{old}"', \
        file.path


def is_bundle(file):
    return file.root is not None and file.root.kind == 'object' and any(
        file.key_name(n) == 'assets' for n in file.root.children)


def template_entries():
    """Every template that a field may name: the files below templates/ and the entries of their bundles."""
    if not TEMPLATE_ENTRIES:
        for f in FILES:
            if not f.path.startswith('templates/') or f.root is None:
                continue
            if not is_bundle(f):
                if not os.path.basename(f.path).startswith('_'):
                    TEMPLATE_ENTRIES.append(document_of(f))
                continue
            assets = next(n for n in f.root.children if f.key_name(n) == 'assets')
            TEMPLATE_ENTRIES.extend(f'{document_of(f)}/{f.key_name(n)}' for n in assets.children
                                    if n.key is not None and not f.key_name(n).startswith('_'))
    return TEMPLATE_ENTRIES


def named_template(file, node):
    """The template that a string names, as a path or from its own folder ("./windows/revive"), or None."""
    text = eval_string(file.text_of(node.start))
    if text.startswith('./') and file.path.startswith('templates/'):
        own = document_of(file) if is_bundle(file) else document_of(file).rpartition('/')[0]
        text = own + text[1:]
    return text if text in template_entries() else None


def template_reference_sites(file):
    """A field or a child slot that names a template, outside an "extends" and a base's unit template."""
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) != 'extends'
            and not (file.key_name(n) == 'template' and in_base_entry(file, n)) and named_template(file, n)]


def template_reference(random_source, file, node):
    """A template named where another belongs, of its folder most often: a window's for another window, an icon's for
    a pointing hand's."""
    old = named_template(file, node)
    folder = old.rpartition('/')[0]
    others = [t for t in template_entries() if t != old and t != document_of(file)]
    near = [t for t in others if t.rpartition('/')[0] == folder]
    new = random_source.choice(near if near and random_source.randrange(3) else others)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the template "{old}" made "{new}", another real one', file.path


def copied_child_sites(file):
    """A child written in place; in a scene, also one that names its template, as the wave countdown."""
    if not file.path.startswith(('templates/', 'scenes/')):
        return []
    kinds = ('object', 'string') if file.path.startswith('scenes/') else ('object',)
    return [n for n in members(file) if n.kind in kinds and n.parent.key is not None
            and file.key_name(n.parent) == 'children' and '/' not in file.key_name(n)]


def copied_child(random_source, file, node):
    """A child copied under a new key beside it, with all it holds, as one copies a tab to make another, or a scene's
    part placed twice."""
    key = file.key_name(node)
    entry = file.text[file.offset(node.key):file.end_offset(node.end)]
    copy = quote(key + '2') + entry[len(file.text_of(node.key)):]
    file.replace(file.end_offset(node.end), file.end_offset(node.end), ',\n' + copy)
    return f'{describe(file, node)}: copied the child "{key}" as "{key}2", all that it holds too', file.path


def scene_sites(file):
    if file.path.startswith('scenes/'):
        return []
    return [n for n in file.nodes if n.kind == 'string' and n.key is not None
            and re.fullmatch(r'scenes/[a-z-]+', eval_string(file.text_of(n.start)))]


def other_scene(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    new = random_source.choice([d for d in SCENES if d != old])
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the scene "{old}" made "{new}", a scene for another part of the run', file.path


# Lists in which the code takes a second entry for one thing as a slip, with the member that names the thing.
DISTINCT_LISTS = {'levels': 'levelConfig', 'tabSelectors': None, 'tabControllers': None, 'allServices': None,
                  'allWindows': None, 'allTutorialsInContext': None, 'objectiveGroupConfigs': None,
                  'serviceContextContainers': 'contextName', 'set': None, 'rotatingOrbs': None,
                  'allRarityConfig': None, 'instructions': None,
                  'levelLostConditions': 'unitCategoryId', 'categoryVisualConfigs': 'shopCategory',
                  'potentialTargetList': None, 'scaled': None, 'receiverCategoryIds': None,
                  'requirementDescriptions': 'id', 'productIds': None, 'spriteRenderers': None,
                  'frontSpriteRenderer': None, 'backSpriteRenderer': None, 'elementalEffectVisuals': 'elementConfig',
                  'equipmentReferences': 'itemClassConfig', 'statPanelConfigs': None, 'particleSystems': None,
                  'objectsToEnable': None, 'objectsToDisable': None, 'metaGameBuildingUpgradeables': None,
                  'upgradeCosts': None, 'upgradePatchLists': None, 'entries': 'keyName',
                  'levelDotGroupTemplates': None, 'metaGameTowerUpgradeUnitIds': None, 'buildingIdList': None,
                  'notificationEvents': 'type', 'allTypes': None, 'idList': None,
                  'priceControllers': None, 'gainableControllers': None, 'offerControllers': None,
                  'allInGameUiWindows': None, 'bannersAbove': None, 'particles': None, 'particlesToSetColor': None,
                  'projectileViewSettings': 'rune', 'masterSoundSettings': 'soundContext',
                  'notificationConfigs': 'assetName', 'patches': None, 'energyIconTransforms': None,
                  'animations': None, 'equipAnimations': None, 'activeButtonAnimations': None, 'tweens': None,
                  'deckCards': None, 'slots': None, 'idEntityPanels': None, 'chestController': None,
                  'rarityDescriptionPanels': None, 'unitStatsPanels': None, 'fuseTargetPreview': None,
                  'fuseTargetItemSlotControllers': None, 'sections': None, 'cardControllers': None,
                  'windowInstances': None, 'loginObjectiveControllers': None, 'sourceParticleSystems': None,
                  'parts': None, 'except': None, 'levelAspects': None,
                  'unlockGameModeActions': None, 'levelLoadedActions': None, 'levelResolvedActions': None,
                  'unlockLevelActions': None, 'hpBonusList': 'sprite', 'allItemClasses': None, 'decoration': None,
                  'activeDeco': None, 'checkedDeco': None, 'enableOnFuse': None, 'particlesToTint': None,
                  'imagesToTint': None, 'notificationVisualizers': None, 'descriptions': None, 'tags': None,
                  'goldStars': None, 'levelStarImages': None, 'animateInTweens': None,
                  'backDropColor': None, 'particleSystemsAdjustRadius': None}
# Of those, the maps, whose values name each thing once: a card colour's frame.
DISTINCT_MAPS = ('decoration',)

# Components with two references that must point at different objects, as two roles of one.
APART_FIELDS = {'HealthBar': ('mainBar', 'whiteBar'), 'Toggle': ('onObject', 'offObject'),
                'SpawnPointController': ('mainView', 'hiddenView'), 'FillbarController': ('fillObject', 'filledObject'),
                'TabSelector': ('selectedVisuals', 'notSelectedVisuals'),
                'PurchaseSheet': ('buyButton', 'cancelButton'),
                'ReviveWindow': ('closeButton', 'rewardedAdButton'), 'RateUsWindow': ('rateUsButton', 'laterButton')}


def named_by(file, entry, member):
    """The value of the entry that says what it names: itself, or its member of that name."""
    if member is None:
        return entry
    return next((n for n in entry.children if file.key_name(n) == member), None) if entry.kind == 'object' else None


def doubled_entry_sites(file):
    return [n for n in members(file) if (n.kind == 'list' or n.kind == 'object' and file.key_name(n) in DISTINCT_MAPS)
            and file.key_name(n).rstrip('+') in DISTINCT_LISTS
            and sum(named_by(file, e, DISTINCT_LISTS[file.key_name(n).rstrip('+')]) is not None
                    for e in n.children) > 1]


def doubled_entry(random_source, file, node):
    member = DISTINCT_LISTS[file.key_name(node).rstrip('+')]
    named = [(i, n) for i, e in enumerate(node.children) if (n := named_by(file, e, member)) is not None]
    (first, source), (second, target) = random_source.sample(named, 2)
    text = file.text[file.offset(source.start):file.end_offset(source.end)]
    file.replace(file.offset(target.start), file.end_offset(target.end), text)
    return f'{describe(file, node)}: entry {second} made to name what entry {first} does, {text[:60]}', file.path


def repeated_entry_sites(file):
    return [n for n in members(file) if n.kind == 'list' and file.key_name(n).rstrip('+') in DISTINCT_LISTS
            and any(named_by(file, e, DISTINCT_LISTS[file.key_name(n).rstrip('+')]) is not None
                    for e in n.children)]


def repeated_entry(random_source, file, node):
    """An entry copied in beside itself, as a paste done twice."""
    member = DISTINCT_LISTS[file.key_name(node).rstrip('+')]
    index, entry = random_source.choice([(i, e) for i, e in enumerate(node.children)
                                         if named_by(file, e, member) is not None])
    text = file.text[file.offset(entry.start):file.end_offset(entry.end)]
    end = file.end_offset(entry.end)
    file.replace(end, end, ', ' + text)
    return f'{describe(file, node)}: entry {index} given twice, {text[:60]}', file.path


# Lists that the code walks by a fixed count: the three stars of a reward's levels, the tags of a gained item by
# rarity, an item sample's frames by rarity and pictures by kind, the login chain's seven day tiles, and, in its own
# file, its seven days.
COUNTED_LISTS = ('levelStarImages', 'goldStars', 'rarityTags', 'loginObjectiveControllers')
COUNTED_HOLDERS = {'tiles': 'ItemButton', 'items': 'ItemButton'}
COUNTED_FILE_LISTS = {'config/objectives/login.json': 'objectives'}


def counted_list_sites(file):
    return [n for n in members(file) if n.kind == 'list' and len(n.children) > 1
            and (file.key_name(n) in COUNTED_LISTS or COUNTED_FILE_LISTS.get(file.path) == file.key_name(n)
                 or (n.parent is not None and n.parent.key is not None and
                     COUNTED_HOLDERS.get(file.key_name(n)) == file.key_name(n.parent)))]


def counted_list(random_source, file, node):
    """Its last entry left out, or given again, as one star too few or too many."""
    last = node.children[-1]
    if random_source.randrange(2):
        file.replace(file.end_offset(node.children[-2].end), file.end_offset(last.end), '')
        return f'{describe(file, node)}: its last entry left out', file.path
    text = file.text[file.offset(last.start):file.end_offset(last.end)]
    file.replace(file.end_offset(last.end), file.end_offset(last.end), ', ' + text)
    return f'{describe(file, node)}: its last entry given again', file.path


def medal_band_sites(file):
    return [n for n in members(file) if n.kind == 'list' and file.key_name(n) == 'hpBonusList'
            and len({file.text_of(m.start) for e in n.children
                     if (m := member_of(file, e, 'townHouseHpBonusState')) is not None}) > 1]


def medal_band(random_source, file, node):
    """Two spans' medals swapped, so that the town house earns the better one with less health."""
    states = [n for e in node.children if (n := member_of(file, e, 'townHouseHpBonusState')) is not None]
    one, other = random_source.choice([(a, b) for a in states for b in states
                                       if file.offset(a.start) < file.offset(b.start)
                                       and file.text_of(a.start) != file.text_of(b.start)])
    texts = [file.text_of(one.start), file.text_of(other.start)]
    # The later one first, so that the earlier one's offsets hold.
    for n, text in sorted(((one, texts[1]), (other, texts[0])), key=lambda pair: -file.offset(pair[0].start)):
        file.replace(file.offset(n.start), file.end_offset(n.start), text)
    return f'{describe(file, node)}: the medals {texts[0]} and {texts[1]} swapped', file.path


# Ids that a service is asked for or sends on, which an empty one leaves it without.
EMPTY_ID_KEYS = {'androidAdUnitId': 'config/sdk/ads-config.json', 'id': 'config/sdk/iap-config.json'}


def empty_id_sites(file):
    return [n for n, key, _ in keyed_members(file, 'string') if EMPTY_ID_KEYS.get(key) == file.path]


def empty_id(random_source, file, node):
    old = file.text_of(node.start)
    file.replace(file.offset(node.start), file.end_offset(node.start), '""')
    return f'{describe(file, node)}: the id {old} emptied', file.path


def same_reference_sites(file):
    """Two fields of one object with a role each, one made the other: two references that must point apart, an item
    type's worn picture and the other side's, or its icon and its worn picture."""
    sites = worn_side_sites(file)
    for n in members(file):
        pair = APART_FIELDS.get(file.key_name(n)) if n.kind == 'object' else None
        if pair and all(member_of(file, n, key) is not None for key in pair):
            sites.append(n)
        elif n.kind == 'object' and item_apart_pairs(file, n):
            sites.append(n)
    return sites


# Of an item type, a field that must not be given what another of its fields is: its icon, not its worn picture; its
# title, not its description.
ITEM_APART = (('icon', ('equippedFrontSprite', 'equippedBackSprite')), ('title', ('description',)))


def item_apart_pairs(file, node):
    """Of an item type, each field with the one that it must differ from, as its icon and its worn picture."""
    if not file.path.startswith('config/items/'):
        return []
    pairs = []
    for key, others in ITEM_APART:
        field = member_of(file, node, key)
        other = next((o for k in others if (o := member_of(file, node, k)) is not None), None)
        if field is not None and other is not None and field.kind == other.kind == 'string':
            pairs.append((field, other))
    return pairs


def same_reference(random_source, file, node):
    """One of two references that must point apart made to point where the other does."""
    if node.key is not None and file.key_name(node) in WORN_SIDES:
        return worn_side(random_source, file, node)
    if file.key_name(node) not in APART_FIELDS:
        field, other = random_source.choice(item_apart_pairs(file, node))
        text = file.text_of(other.start)
        file.replace(file.offset(field.start), file.end_offset(field.end), text)
        return f'{describe(file, node)}: {file.key_name(field)} made {text}, its {file.key_name(other)}', file.path
    keys = list(APART_FIELDS[file.key_name(node)])
    random_source.shuffle(keys)
    source, target = (member_of(file, node, key) for key in keys)
    text = file.text[file.offset(source.start):file.end_offset(source.end)]
    file.replace(file.offset(target.start), file.end_offset(target.end), text)
    return f'{describe(file, node)}: {keys[1]} made {text}, which {keys[0]} is', file.path


WORN_SIDES = {'equippedFrontSprite': 'equippedBackSprite', 'equippedBackSprite': 'equippedFrontSprite'}


def worn_side_sites(file):
    return [n for n in members(file) if n.key is not None and file.key_name(n) in WORN_SIDES]


def worn_side(random_source, file, node):
    """An item type's worn picture given as that of the other side, which its class's place on a hero does not draw."""
    old = file.key_name(node)
    what = f'{describe(file, node)}: {old} written as {WORN_SIDES[old]}'
    file.replace(file.offset(node.key), file.end_offset(node.key), quote(WORN_SIDES[old]))
    return what, file.path


def raised_catcher_sites(file):
    """The sorting order of a canvas whose object catches every press over it, as the stick's."""
    sites = []
    for n in file.nodes:
        if n.kind != 'object' or not any(c.key is not None and file.key_name(c) == 'HitArea' for c in n.children):
            continue
        canvas = next((c for c in n.children if file.key_name(c) == 'Canvas' and c.kind == 'object'), None)
        order = member_of(file, canvas, 'sortingOrder') if canvas is not None else None
        if order is not None and order.kind == 'number':
            sites.append(order)
    return sites


def raised_catcher(random_source, file, node):
    """A catcher of the whole screen raised over the canvases whose buttons it covers."""
    old = file.text_of(node.start)
    new = str(random_source.choice([0, 10, 100, 1000]))
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: the sorting order {old} of a catcher of presses made {new}', file.path


def pattern_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and eval_string(file.text_of(n.start)).endswith('/*')]


def pointed_pattern(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    folder = old[:-2]
    others = sorted(f for f in COVERED if f.split('/')[:2] != folder.split('/')[:2])
    # A sibling's folder holds documents of a kind much like the list's, as the meta game's tutorials beside a level's.
    siblings = sorted(f for f in COVERED if f != folder and f.rpartition('/')[0] == folder.rpartition('/')[0])
    how = random_source.randrange(4)
    if how < 2 or not others:
        new, what = misspell(random_source, folder) + '/*', 'a folder of no file'
    elif how == 2 and siblings:
        new, what = random_source.choice(siblings) + '/*', "a sibling kind's folder"
    else:
        new, what = random_source.choice(others) + '/*', 'another kind'
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the pattern "{old}" made "{new}", {what}', file.path


def covered_file_sites(file):
    own = document_of(file)
    if is_shared(file):
        return []
    return [file.root] if holder_of(own) and file.root is not None else []


def holder_of(document):
    """The file whose pattern covers a document, or a bundle that is the whole folder of one."""
    return COVERED.get(document) or COVERED.get(document.rpartition('/')[0])


def deleted_covered_file(random_source, file, node):
    holder = holder_of(document_of(file))
    # A table that only one other file asks for by its name, and not the code, is told at the field that asks, which
    # may as well be the slip.
    name = member_of(file, file.root, 'name') if file.root.kind == 'object' else None
    name = eval_string(file.text_of(name.start)) if name is not None and name.kind == 'string' else None
    askers = sorted({(other.path, other.key_name(n)) for other in FILES if other is not file for n in other.nodes
                     if n.kind == 'string' and n.parent is not None and n.key is not None
                     and other.key_name(n).endswith('Id') and eval_string(other.text_of(n.start)) == name}) if name else []
    blamed = askers[0][0] if len(askers) == 1 and not asked_by_code(name, askers[0][1]) else holder
    return f'deleted the file, which the pattern of {holder} covered', blamed, 'deleted'


def asked_by_code(text, field):
    """Whether a source that reads the field also writes the text out whole, as an id that the code asks for too."""
    sources = os.path.join(os.path.dirname(os.path.realpath(__file__)), '..', 'src')
    for root, _, names in os.walk(sources):
        for source in names:
            if source.endswith(('.cpp', '.h')):
                with open(os.path.join(root, source), encoding='utf-8') as text_file:
                    code = text_file.read()
                    if quote(text) in code and field in code:
                        return True
    return False


def is_bundle(file):
    return file.root is not None and file.root.kind == 'object' and member_of(file, file.root, 'assets') is not None


def names_by_file(files):
    """Every document path, bundle entry and "Table/KEY" that a file's strings name, by the file that names it."""
    named = {}
    for file in files:
        own = document_of(file)
        folder = own if is_bundle(file) else own.rpartition('/')[0]
        for node in file.nodes:
            if node.kind != 'string' or node.key is None and node.parent is None:
                continue
            text = eval_string(file.text_of(node.start))
            if text.startswith('./'):
                text = folder + text[1:]
            named.setdefault(text, set()).add(file.path)
    return named


def named_file_sites(file):
    """A file whose documents, bundle entries or table entries other files name, or a bundle that the code lists: a
    shared template, a bundle of configs, a table of texts, the text styles."""
    if file.root is None or file.root.kind != 'object' or file.path.startswith('config/sdk/'):
        return []
    own = document_of(file)
    if file.path.startswith('text/') and file.path.count('/') == 3:
        table = file.path.split('/')[2]
        names = [f'{table}/{file.key_name(n)}' for n in file.root.children]
    elif is_bundle(file):
        if file.path in OPENED:
            return [file.root]
        names = [f'{own}/{file.key_name(n)}' for n in member_of(file, file.root, 'assets').children]
    else:
        names = [own]
    users = set().union(*(NAMED.get(name, set()) for name in names)) - {file.path}
    return [file.root] if users else []


def deleted_named_file(random_source, file, node):
    return 'deleted the file, whose assets or texts other files name', None, 'deleted'


def case_renamed_sites(file):
    """A file with a letter in its name that others name, but not a table's, whose files may have any name."""
    stem = document_of(file).rpartition('/')[2]
    return [] if file.path.startswith('text/') or not any(c.isalpha() for c in stem) else named_file_sites(file)


def case_renamed_file(random_source, file, node):
    folder, name = os.path.split(file.path)
    letter = next(i for i, c in enumerate(name) if c.isalpha())
    new = os.path.join(folder, name[:letter] + name[letter].swapcase() + name[letter + 1:])
    return f'renamed the file to {new}, which differs only in case', None, new


def member_of(file, node, key):
    """The member of an object node by its key, or None."""
    return next((c for c in node.children if c.key is not None and file.key_name(c) == key), None)


def unreachable_sites(file):
    """A start's price in energy, which refills only so far, a count that a tutorial waits for in a game mode, and the
    level that a special offer waits for."""
    sites = []
    for n in members(file):
        if n.kind != 'number':
            continue
        key, holder = file.key_name(n), n.parent
        wallet = member_of(file, holder, 'priceWalletId')
        if key == 'priceAmount' and wallet is not None and eval_string(file.text_of(wallet.start)) == 'Energy':
            sites.append(n)
        elif file.path.startswith('config/tutorials/') and (key in ('minLevel', 'maxLevel') or (
                key == 'amount' and holder.key is not None
                and file.key_name(holder) in ('waves', 'maxReachedLevel', 'lastPlayedLevel'))):
            sites.append(n)
        elif file.path.startswith('config/shop/') and key == 'levelIndex':
            sites.append(n)
    return sites


def unreachable(random_source, file, node):
    """A count or a price a few digits too long, past what play can ever come to."""
    old = file.text_of(node.start)
    new = str(int(float(old)) * random_source.choice([100, 1000]) + random_source.choice([100, 1000]))
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: {old} made {new}, which play cannot reach'


def chance_sites(file):
    # addItemDropChance adds to a multiplier of the chance, and is no chance itself.
    return [n for n in members(file) if n.kind == 'number'
            and re.fullmatch(r'(?:\w*C|c)hance|critChancePercentToAdd|\w+ChanceToIncrease|blockPercentageToIncrease'
                             r'|receivedDamageCapPercentToIncrease', file.key_name(n))
            and file.key_name(n) != 'addItemDropChance']


def chance_over_one(random_source, file, node):
    """A chance written as a percentage."""
    old = file.text_of(node.start)
    new = f'{float(old) * 100:g}' if 0.011 < float(old) < 1 else random_source.choice(['12', '1.5'])
    file.replace(file.offset(node.start), file.end_offset(node.start), new)
    return f'{describe(file, node)}: the chance {old} made {new}'


def is_tree_object(file, node):
    """A template's root, a child, or a bundle's template: not a component."""
    return node.parent is None or (node.parent.key is not None and file.key_name(node.parent) in ('children', 'assets'))


def null_pair_sites(file):
    return [n for n in members(file) if file.path.startswith('templates/') and file.key_name(n) == 'size'
            and n.kind == 'list' and len(n.children) == 2 and is_tree_object(file, n.parent)]


def null_pair(random_source, file, node):
    file.replace(file.offset(node.start), file.end_offset(node.end), 'null')
    return f'{describe(file, node)}: gave null in place of a size'


def moved_level_sites(file):
    return [n for n in members(file) if file.path.startswith('config/game-modes/') and n.kind == 'string'
            and file.key_name(n) == 'levelConfig']


def moved_level(random_source, file, node):
    """An entry made to name a level that another mode plays."""
    old = eval_string(file.text_of(node.start))
    others = sorted(level for path, levels in MODE_LEVELS.items() if path != file.path for level in levels)
    new = random_source.choice(others)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the level "{old}" made "{new}", which another mode plays'


def asset_documents(files):
    """Every asset's path, a bundle's entries too, below config/ and levels/."""
    documents = set()
    for file in files:
        if not file.path.startswith(('config/', 'levels/')) or file.root is None or file.root.kind != 'object':
            continue
        bundle = member_of(file, file.root, 'assets')
        if bundle is not None and bundle.kind == 'object':
            documents.update(f'{document_of(file)}/{file.key_name(entry)}' for entry in bundle.children)
        else:
            documents.add(document_of(file))
    return documents


def is_base(document):
    return '/_' in document


def referred(file, node):
    """The asset that a text names, its "./" made absolute as the loader does, or None."""
    text = eval_string(file.text_of(node.start))
    if text.startswith('./'):
        root = file.root
        bundle = root is not None and root.kind == 'object' and member_of(file, root, 'assets') is not None
        text = (document_of(file) if bundle else os.path.dirname(document_of(file))) + text[1:]
    return text if text in ASSETS else None


def bases_near(document):
    """The bases of the folder of a document, or else of the folder above."""
    for depth in (3, 2):
        folder = document.split('/')[:depth]
        near = sorted(b for b in ASSETS if is_base(b) and b.split('/')[:depth] == folder)
        if near:
            return near
    return []


def base_reference_sites(file):
    return [n for n in file.nodes if n.kind == 'string' and n.parent is not None
            and (n.key is None or file.key_name(n) != 'extends')
            and (target := referred(file, n)) and not is_base(target) and bases_near(target)]


def base_reference(random_source, file, node):
    """A reference, in a field, a list or a map, made to name a base, which is only there to be extended."""
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(bases_near(referred(file, node)))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the reference "{old}" made "{new}", a base'


def is_scene_child(file, node):
    return node.parent is not None and node.parent.key is not None and file.key_name(node.parent) == 'children'


def scene_part_sites(file):
    """A component of a scene's object, or an object of a scene, which the game may find there by itself."""
    if not file.path.startswith('scenes/'):
        return []
    return [n for n in members(file) if is_scene_child(file, n) or (
        file.key_name(n)[:1].isupper() and n.kind == 'object' and is_tree_object(file, n.parent))]


def removed_scene_part(random_source, file, node):
    what = 'object' if is_scene_child(file, node) else 'component'
    file.replace(*file.span(node), '')
    return f'removed the {what} "{file.key_name(node)}" from {describe(file, node.parent)}'


def opened_files():
    """The files that the code opens by a fixed path: each configuration of config/sdk, and a path that the sources
    write out whole."""
    sources = os.path.join(os.path.dirname(os.path.realpath(__file__)), '..', 'src')
    paths = set()
    for root, _, names in os.walk(sources):
        for name in names:
            if name.endswith(('.cpp', '.h')):
                with open(os.path.join(root, name), encoding='utf-8') as source:
                    paths.update(m + '.json' for m in re.findall(r'"(config/[\w/-]+)"', source.read()))
    return paths


def opened_file_sites(file):
    """A file of one asset that the code opens: a bundle that the sources name is a folder that they list."""
    if file.root is None or file.root.kind != 'object' or member_of(file, file.root, 'assets') is not None:
        return []
    return [file.root] if file.path.startswith('config/sdk/') or file.path in OPENED else []


def deleted_opened_file(random_source, file, node):
    return 'deleted the file, which the game opens by its path', None, 'deleted'


# The fields that make a currency's wallet id or an item type's id its own, which no two may share, by the files that
# give them.
GIVEN_ID_KEYS = {'config/currencies': ('currencyType', 'currencyTitle', 'heroSelectionId', 'itemClassId', 'unitId'),
                 'config/items/types': ('itemName', 'itemClassId')}


def entry_of(file, node):
    """The name of the bundle entry that holds a member of it, or None."""
    entry = node.parent
    if entry is None or entry.parent is None or entry.parent.key is None or entry.key is None:
        return None
    return file.key_name(entry) if file.key_name(entry.parent) == 'assets' else None


def words_of(text):
    return [w.lower() for w in re.findall(r'[A-Z]?[a-z0-9]+|[A-Z]+(?![a-z])', text)]


def says(giver, text):
    """Whether a giver's name or field has every word of a text, or a word of four letters or more within one."""
    words = words_of(giver)
    return all(any(w == g or (len(w) >= 4 and w in g) or (len(g) >= 4 and g in w) for g in words)
               for w in words_of(text))


def tree_path(file, node):
    """The path of a template's member as a message names it: its objects' names, without "children"."""
    return '.'.join(part for part in describe(file, node).replace('/', '.').split('.') if part != 'children')


def button_givers():
    """Each button's id that a tutorial asks for, with the template and the object path that give it."""
    asked = {eval_string(f.text_of(n.start)) for f in FILES if f.path.startswith('config/tutorials/')
             for n in members(f) if n.kind == 'string' and f.key_name(n) in LOOKED_UP_KEYS}
    return [(f.path, tree_path(f, n), eval_string(f.text_of(n.start))) for f in FILES if f.path.startswith('templates/')
            and not is_bundle(f) for n in members(f) if n.kind == 'string' and f.key_name(n) == 'buttonId'
            and eval_string(f.text_of(n.start)) in asked]


def is_bundle(file):
    return file.root is not None and file.root.kind == 'object' and member_of(file, file.root, 'assets') is not None


def objective_group_ids():
    """Each objective group's file and id."""
    return {f.path: eval_string(f.text_of(n.start)) for f in FILES if f.path.startswith('config/objectives/')
            and f.root is not None and f.root.kind == 'object' for n in f.root.children if f.key_name(n) == 'id'}


def other_givers(file, node):
    """The ids that another button or objective group gives, which its name says and this one's does not, while this
    one's says its own: made this one's, the game's check can tell which of the two was changed."""
    old = eval_string(file.text_of(node.start))
    if file.key_name(node) == 'buttonId':
        here = tree_path(file, node)
        # One that another button gives too, or the code, still answers its tutorial.
        if (file.path, here, old) not in BUTTONS or not says(here, old) or [b[2] for b in BUTTONS].count(old) > 1 \
                or old in ('Close', 'Level'):
            return []
        return sorted({id for path, at, id in BUTTONS if (path, at) != (file.path, here) and id != old and says(at, id)
                       and not says(here, id)})
    groups = objective_group_ids()
    name = os.path.basename(file.path)[:-5]
    return sorted(id for path, id in groups.items() if path != file.path and id != old
                  and says(os.path.basename(path)[:-5], id) and not says(name, id)) if says(name, old) else []


# The ids that one thing gives and that lists give, by the file that lists them: an element's name, a chest's, a
# sound's, and the hero that an offer of the category "Heroes" sells.
UNIT_FILES = ('config/units/buildings.json', 'config/units/monsters/bosses.json', 'config/units/monsters/melee.json',
              'config/units/monsters/ranged.json', 'config/units/monsters/jumpers.json')
ONCE_GIVEN_KEYS = {'config/items/elements.json': 'assetName', 'config/services/metagame/chest.json': 'chestId',
                   'config/items/classes.json': ('icon', 'upgradeCurrencyWalletId'),
                   'config/arsenal/runes.json': 'icon', 'config/items/rarities.json': 'slotIcon',
                   'config/upgrades/buildings.json': 'upgradeCurrencyWalletId',
                   'config/services/app/sound.json': 'id', 'config/shop/hero-offers.json': 'heroSelectionId',
                   'config/gain-tiles.json': 'gainedWindowElementType', **{f: 'unitId' for f in UNIT_FILES}}


def rarity_type_ids():
    """The item type id that each item type's bundle of rarities gives in its defaults, by the node that gives it."""
    ids = {}
    for f in FILES:
        if not re.fullmatch(r'config/items/[^/]+\.json', f.path) or not is_bundle(f):
            continue
        for n in members(f):
            if n.kind == 'string' and f.key_name(n) == 'itemTypeId' and n.parent is not None \
                    and n.parent.key is not None and f.key_name(n.parent) == 'defaults':
                ids[(f.path, n.start)] = eval_string(f.text_of(n.start))
    return ids


def once_given_others(file, node):
    """The ids that others of its kind give, which this one may be made to give too."""
    key, old = file.key_name(node), eval_string(file.text_of(node.start))
    if file.path in ONCE_GIVEN_KEYS:
        keys = ONCE_GIVEN_KEYS[file.path]
        if node.kind != 'string' or key not in (keys if isinstance(keys, tuple) else (keys,)):
            return []
        return sorted({eval_string(file.text_of(n.start)) for n in members(file) if n is not node
                       and n.kind == 'string' and file.key_name(n) == key} - {old})
    ids = rarity_type_ids()
    if (file.path, node.start) not in ids:
        return []
    return sorted(set(ids.values()) - {old})


def given_twice_sites(file):
    if file.path in ONCE_GIVEN_KEYS or file.path.startswith('config/items/'):
        return [n for n in members(file) if once_given_others(file, n)]
    keys = next((keys for prefix, keys in GIVEN_ID_KEYS.items() if file.path == prefix + '.json'), ())
    if file.path.startswith('templates/') or file.path.startswith('config/objectives/'):
        return [n for n in members(file) if n.kind == 'string' and (
            file.key_name(n) == 'buttonId' and file.path.startswith('templates/') or
            file.key_name(n) == 'id' and n.parent is file.root) and other_givers(file, n)]
    sites = []
    for node in members(file):
        entry = entry_of(file, node)
        if node.kind != 'string' or file.key_name(node) not in keys or not entry or entry.startswith('_'):
            continue
        others = {eval_string(file.text_of(n.start)) for n in members(file) if n is not node and n.kind == 'string'
                  and file.key_name(n) == file.key_name(node) and (e := entry_of(file, n)) and not e.startswith('_')}
        if others - {eval_string(file.text_of(node.start))}:
            sites.append(node)
    return sites


def given_twice(random_source, file, node):
    """A currency, an item type, a button that a tutorial asks for, an objective group, an element, a chest, a sound,
    a hero's offer, an item type's rarities, a unit, a gained tile or an item class made to give the id (or the kind,
    or the icon) that another gives, or another one's part of it:
    refused at the field of the one whose name is not that id's, which tells what asks for the id it gave before."""
    key, old = file.key_name(node), eval_string(file.text_of(node.start))
    if others := once_given_others(file, node):
        # Refused at the one whose name, or clip, said the old id.
        new = random_source.choice(others)
        rewrite_string(file, node, new)
        return f'{describe(file, node)}: "{old}" made "{new}", which another one gives', file.path
    if file.path.startswith(('templates/', 'config/objectives/')):
        new = random_source.choice(other_givers(file, node))
        blamed = f'{file.path}: {tree_path(file, node)}' if key == 'buttonId' else f'{file.path}: {key}'
        rewrite_string(file, node, new)
        return f'{describe(file, node)}: "{old}" made "{new}", which another one gives', blamed
    others = sorted({eval_string(file.text_of(n.start)) for n in members(file) if n.kind == 'string'
                     and file.key_name(n) == key and (e := entry_of(file, n)) and not e.startswith('_')} - {old})
    new = random_source.choice(others)
    rewrite_string(file, node, new)
    entry = entry_of(file, node)
    return f'{describe(file, node)}: "{old}" made "{new}", which another one gives', f'{file.path}: {entry}: {key}'


UPGRADE_LINKS = {'previousUpgrade': 'nextUpgrade', 'nextUpgrade': 'previousUpgrade'}


def sibling_links(file, key):
    """Each bundle entry's sibling that its member `key` names ("./varnel-tower-1"), by the entry's name."""
    links = {}
    for node in members(file):
        entry = entry_of(file, node)
        if entry and node.kind == 'string' and file.key_name(node) == key:
            value = eval_string(file.text_of(node.start))
            if value.startswith('./'):
                links[entry] = (value[2:], node)
    return links


def circle_sites(file):
    sites = [node for key in UPGRADE_LINKS for _, node in sibling_links(file, key).values()]
    extends = sibling_links(file, 'extends')
    # An entry's "extends" made to name a sibling that extends it.
    sites += [extends[base][1] for entry, (base, _) in extends.items() if base in extends]
    return sites


def circle(random_source, file, node):
    """Links of a bundle's entries made to run in a circle: a building level's previous or next upgrade made one
    further along its own chain (refused at that field), or an entry made to extend a sibling that extends it."""
    key, entry = file.key_name(node), entry_of(file, node)
    if key == 'extends':
        variants = sorted(e for e, (base, _) in sibling_links(file, 'extends').items() if base == entry)
        new = random_source.choice(variants)
        blamed = file.path
    else:
        onward, further = sibling_links(file, UPGRADE_LINKS[key]), [entry]
        while further[-1] in onward and onward[further[-1]][0] not in further:
            further.append(onward[further[-1]][0])
        new, blamed = random_source.choice(further), f'{file.path}: {entry}: {key}'
    old = eval_string(file.text_of(node.start))
    file.replace(file.offset(node.start), file.end_offset(node.start), quote('./' + new))
    return f'{describe(file, node)}: "{old}" made "./{new}", which runs in a circle', blamed


# The side of a pair that names an id which content gives elsewhere: a requirement's points, a tutorial's button.
NAMED_SIDE_KEYS = ('objectivePointsId', 'clickButtonId', 'highlightTutorialId')


def named_side_sites(file):
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) in NAMED_SIDE_KEYS]


def named_side(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    new = old.lower() if old != old.lower() else old.capitalize()
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the name "{old}" respelt "{new}"', f'{file.path}: {describe(file, node)}'


# The givers of ids that others ask for, by file and key (and the buttons that a tutorial asks for): respelt by case or
# a blank at an end, the giver is blamed, as nothing else asks for its new spelling. Of one that a single place asks for,
# only a blank tells which side changed.
RESPELT_GIVER_KEYS = {'config/items/classes.json': 'itemClassId', 'config/items/elements.json': 'assetName',
                      'config/services/metagame/chest.json': 'chestId', 'config/flourishes.json': 'assetName',
                      'config/services/app/sound.json': 'id', 'config/upgrades/item-patches.json': 'objectName',
                      **{f: 'unitId' for f in UNIT_FILES}}


def respelt_giver_sites(file):
    if file.path.startswith('templates/'):
        return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'buttonId'
                and (file.path, tree_path(file, n), eval_string(file.text_of(n.start))) in BUTTONS
                and eval_string(file.text_of(n.start)) not in ('Close', 'Level')]  # the code names these itself
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == RESPELT_GIVER_KEYS.get(file.path)]


def respelt_giver(random_source, file, node):
    """A giver's id respelt by case or a blank at an end, which what asks for it still spells as it was."""
    key, old = file.key_name(node), eval_string(file.text_of(node.start))
    how = random_source.randrange(3)
    if how == 0 and file.path != 'config/flourishes.json' and not file.path.startswith('templates/'):
        new = old.lower() if old != old.lower() else old.upper()
    else:
        new = ' ' + old if how == 1 else old + ' '
    rewrite_string(file, node, new)
    entry = entry_of(file, node)
    if file.path.startswith('templates/'):
        blamed = f'{file.path}: {tree_path(file, node)}'
    elif entry:
        blamed = f'{file.path}: {entry}' + ('' if key == 'assetName' else f': {key}')
    else:
        blamed = f'{file.path}: {describe(file, node)}'
    return f'{describe(file, node)}: the given id "{old}" respelt "{new}"', blamed


LONE_TAG = re.compile(r'<(?:br|/color|/size)>')


TIME_UNIT = re.compile(r'\{(d|h|min)\}[^{}]*?(?=\{)')


def time_unit_sites(file):
    """The countdowns' texts, which name the units of a time."""
    return [n for n in strings_matching(file, TIME_UNIT)
            if len(re.findall(r'\{(?:d|h|min|s)\}', eval_string(file.text_of(n.start)))) > 1]


def time_unit(random_source, file, node):
    """A unit of a countdown's text left out, with its letters, above a smaller one that it still shows."""
    text, found = chosen_match(random_source, file, node, TIME_UNIT)
    new = text[:found.start()] + text[found.end():]
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the unit {{{found.group(1)}}} left out of a time: "{new}"'


def lost_bracket_sites(file):
    return strings_matching(file, LONE_TAG)


def lost_bracket(random_source, file, node):
    """A <br> or a closing tag of a text without its '>', which then shows as written with the words after it."""
    text, found = chosen_match(random_source, file, node, LONE_TAG)
    new = text[:found.end() - 1] + text[found.end():]
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the tag {found.group()} without its \'>\': "{new}"'


def bare_texts(files):
    """Each "Table/KEY" that a config or a level names, which its field shows with no values."""
    named = set()
    for file in files:
        if file.path.startswith(('config/', 'levels/')):
            named.update(eval_string(file.text_of(n.start)) for n in file.nodes if n.kind == 'string')
    return named & set(TEXTS)


def bare_placeholder_sites(file):
    if not file.path.startswith('text/en/'):
        return []
    table = file.path.split('/')[2].removesuffix('.json')
    return [n for n in members(file) if n.parent is file.root and n.kind == 'string'
            and f'{table}/{file.key_name(n)}' in BARE_TEXTS and '{' not in eval_string(file.text_of(n.start))]


def bare_placeholder(random_source, file, node):
    """A placeholder put in a text that a field shows with no values, so that it shows as written."""
    text = eval_string(file.text_of(node.start))
    new = text + ' ' + random_source.choice(['{0}', '{1}', '{count}'])
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: a placeholder put in a text shown with no values: "{new}"'


PLAYED_NAME_KEYS = ('style', 'rarityStyle', 'rarityStyleLocked', 'jumpStateAnimation', 'animationParameter',
                    'beforeInteractionAnimation', 'afterInteractionAnimation')


def played_name_sites(file):
    """A text style's name, an animation state's name or the float that shifts it (its offset), the state that an
    animation set falls back to or plays another over, or a field that names the state that a state machine, a
    dialogue's line or an NPC plays."""
    if not file.path.startswith(('templates/', 'scenes/', 'config/')):
        return []
    set_keys = ('fallback', 'over') if file.path.startswith('config/animation/') else ()
    return [n for n in file.nodes if n.kind == 'string' and n.key is not None
            and re.match(r'^[A-Za-z]', eval_string(file.text_of(n.start)))
            and (file.key_name(n) in PLAYED_NAME_KEYS + set_keys or file.key_name(n).endswith('AnimationParam')
                 or (file.key_name(n) in ('name', 'offset') and n.parent.parent is not None
                     and n.parent.parent.key is not None and file.key_name(n.parent.parent) == 'states'))]


def played_name(random_source, file, node):
    """A style's or an animation state's name or offset, or the state that a machine plays, respelt by the case of a
    letter."""
    old = eval_string(file.text_of(node.start))
    new = old[0].swapcase() + old[1:]
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the name "{old}" respelt "{new}"'


def service_type_sites(file):
    """A service file's own type, which names the class that the game finds it by."""
    if not re.fullmatch(r'config/services/[a-z]+/[a-z-]+\.json', file.path) or file.root is None:
        return []
    return [n for n in file.root.children if n.key is not None and file.key_name(n) == 'type' and n.kind == 'string']


def service_type(random_source, file, node):
    """A service file's type made that of another service file of its context, as when one is copied to start another."""
    old = eval_string(file.text_of(node.start))
    folder = os.path.dirname(file.path) + '/'
    others = sorted({eval_string(other.text_of(n.start)) for other in FILES
                     if os.path.dirname(other.path) + '/' == folder for n in service_type_sites(other)} - {old})
    if not others:
        return f'{describe(file, node)}: kept "{old}", no other service in its folder'
    new = random_source.choice(others)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the type "{old}" made "{new}", which another service file gives', file.path


def bundle_type_sites(file):
    """A bundle's defaults' type, which names the class of every entry that extends no sibling."""
    if file.root is None or not file.path.startswith('config/'):
        return []
    keys = {file.key_name(n): n for n in file.root.children if n.key is not None}
    if 'assets' not in keys or 'defaults' not in keys or keys['defaults'].kind != 'object':
        return []
    return [n for n in keys['defaults'].children if n.key is not None and file.key_name(n) == 'type'
            and n.kind == 'string']


def bundle_type(random_source, file, node):
    """A bundle's defaults' type made that of another bundle, of its folder most often, as when one is copied to start
    another."""
    old = eval_string(file.text_of(node.start))
    folder = os.path.dirname(file.path)
    types = {(os.path.dirname(other.path), eval_string(other.text_of(n.start))) for other in FILES
             for n in bundle_type_sites(other)}
    near = sorted({t for f, t in types if f == folder} - {old})
    new = random_source.choice(near if near and random_source.randrange(3) else sorted({t for _, t in types} - {old}))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the type "{old}" made "{new}", which another bundle\'s defaults give', file.path


def hand_button_sites(file):
    """The button that a meta game tutorial's hand points at."""
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'clickButtonId'
            and file.path.startswith('config/tutorials/meta/')]


def hand_button(random_source, file, node):
    """The hand's button made a real button of a window, as one of the window beside it: refused where it is written
    when only other windows than its step's give it."""
    old = eval_string(file.text_of(node.start))
    given = sorted({eval_string(f.text_of(n.start)) for f in FILES if f.path.startswith('templates/windows/')
                    for n in members(f) if n.kind == 'string' and f.key_name(n) == 'buttonId'} - {old, ''})
    new = random_source.choice(given)
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the hand\'s button "{old}" made "{new}", a window\'s'


# The hands on a button that a component names as the game runs, by what they point at, and so the windows that hold
# those: an item's tile of a prefix, a building's card.
SHOWN_HANDS = {'ShowClickButtonHandOnItem': 'ItemTile', 'ShowClickButtonHandOnUpgradeableItem': 'ItemTile',
               'ShowClickButtonHandOnUpgradeableNewItem': 'ItemTile', 'ShowClickButtonHandOnFuseableItem': 'FuseItemTile',
               'ShowClickButtonHandOnUpgradeableTower': 'card'}


def hand_kind_sites(file):
    """The kind of a meta game tutorial's hand that points at an item's tile or a building's card."""
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'type'
            and file.path.startswith('config/tutorials/meta/') and eval_string(file.text_of(n.start)) in SHOWN_HANDS]


def hand_kind(random_source, file, node):
    """The hand made one that points at what another window shows, as the hand of a step of another tutorial: refused
    at its type, for its step begins on a window that holds no such thing."""
    old = eval_string(file.text_of(node.start))
    new = random_source.choice(sorted(kind for kind, shown in SHOWN_HANDS.items() if shown != SHOWN_HANDS[old]))
    rewrite_string(file, node, new)
    return f'{describe(file, node)}: the hand "{old}" made "{new}", which points at what another window shows', file.path


def skip_rule_sites(file):
    """How a tutorial step's skips combine, where any one of them skips."""
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'requiredSkipConditions'
            and eval_string(file.text_of(n.start)) == 'AnyCondition']


def skip_rule(random_source, file, node):
    rewrite_string(file, node, 'AllConditions')
    return f'{describe(file, node)}: requiredSkipConditions AnyCondition made AllConditions'


def null_extends_sites(file):
    """An "extends", which names the document that an asset or an object starts from."""
    return [n for n in members(file) if n.kind == 'string' and file.key_name(n) == 'extends'
            and file.path.startswith(('config/', 'levels/', 'templates/'))]


def null_extends(random_source, file, node):
    old = eval_string(file.text_of(node.start))
    file.replace(file.offset(node.start), file.end_offset(node.start), 'null')
    return f'{describe(file, node)}: the extends "{old}" made null'


def rarity_entries(file):
    """The rarities of an item type's bundle, which gives its item type's id in its defaults."""
    if not re.fullmatch(r'config/items/[^/]+\.json', file.path) or not is_bundle(file):
        return []
    if not any(path == file.path for path, _ in rarity_type_ids()):
        return []
    return [n for n in member_of(file, file.root, 'assets').children if n.kind == 'object']


def rarity_type_sites(file):
    """A rarity of an item type's bundle, which takes its item type's id from the bundle's defaults."""
    return [n for n in rarity_entries(file) if member_of(file, n, 'itemTypeId') is None]


def rarity_type(random_source, file, node):
    """One rarity given another item type's id, as a line copied from another item's bundle."""
    ids = rarity_type_ids()
    own = {id for (path, _), id in ids.items() if path == file.path}
    new = random_source.choice(sorted(set(ids.values()) - own))
    file.replace(file.end_offset(node.start), file.end_offset(node.start), f' "itemTypeId": {quote(new)},')
    return f'{describe(file, node)}: added "itemTypeId": "{new}", another item type\'s'


def dropped_rarity(random_source, file, node):
    """One rarity left out of the bundle, which lacks it: the item type's pattern that finds the rest is as meant."""
    name = file.key_name(node)
    remove_entry(file, node)
    return f'the rarity "{name}" removed from the assets', file.path


MISTAKES = [
    ('delete-field', delete_field_sites, delete_field),
    ('empty-list', empty_list_sites, empty_list),
    ('delete-element', delete_element_sites, delete_element),
    ('dependency', dependency_sites, delete_element),
    ('misspell-key', misspell_key_sites, misspell_key),
    ('misspell-value', misspell_value_sites, misspell_value),
    ('number', number_sites, change_number),
    ('wrong-type', wrong_type_sites, wrong_type),
    ('colour', colour_sites, bad_colour),
    ('variant-colour', variant_colour_sites, variant_colour),
    ('variant-renamed', renamed_variant_sites, renamed_variant),
    ('variant-borrowed', borrowed_group_sites, borrowed_group),
    ('copied-id', copied_id_sites, copied_id),
    ('copied-entry', copied_entry_sites, copied_entry),
    ('self-extends', self_extends_sites, self_extends),
    ('map-row', map_row_sites, broken_row),
    ('off-map', placed_sites, off_map),
    ('doubled-place', doubled_place_sites, doubled_place),
    ('keyed-entry', keyed_entry_sites, keyed_entry),
    ('sibling-type', sibling_type_sites, sibling_type),
    ('looked-up-id', looked_up_id_sites, respelt_id),
    ('placeholder', placeholder_sites, spoilt_placeholder),
    ('numbered-placeholder', numbered_sites, numbered_placeholder),
    ('time-unit', time_unit_sites, time_unit),
    ('config-tag', config_tag_sites, config_tag),
    ('rich-tag', rich_tag_sites, rich_tag),
    ('lost-bracket', lost_bracket_sites, lost_bracket),
    ('bare-placeholder', bare_placeholder_sites, bare_placeholder),
    ('code-text', code_text_sites, removed_code_text),
    ('empty-text', empty_text_sites, empty_text),
    ('variable', variable_sites, spoilt_variable),
    ('variable-shape', variable_shape_sites, variable_shape),
    ('shared-value', shared_value_sites, shared_value),
    ('wrong-extends', wrong_extends_sites, wrong_extends),
    ('doubled-entry', doubled_entry_sites, doubled_entry),
    ('repeated-entry', repeated_entry_sites, repeated_entry),
    ('same-reference', same_reference_sites, same_reference),
    ('counted-list', counted_list_sites, counted_list),
    ('medal-band', medal_band_sites, medal_band),
    ('empty-id', empty_id_sites, empty_id),
    ('raised-catcher', raised_catcher_sites, raised_catcher),
    ('pattern', pattern_sites, pointed_pattern),
    ('delete-covered', covered_file_sites, deleted_covered_file),
    ('base-child-key', base_child_key_sites, base_child_key),
    ('base-template', base_template_sites, base_template),
    ('template-kind', template_extends_sites, template_of_another_kind),
    ('own-extends-sibling', own_extends_sites, own_extends_sibling),
    ('entry-kind', entry_kind_sites, entry_of_another_kind),
    ('template-reference', template_reference_sites, template_reference),
    ('copied-child', copied_child_sites, copied_child),
    ('scene', scene_sites, other_scene),
    ('service-type', service_type_sites, service_type),
    ('bundle-type', bundle_type_sites, bundle_type),
    # Nulls, labels, bounds and key case.
    ('null-value', null_value_sites, null_value),
    ('null-text', null_text_sites, null_text),
    ('unknown-null', unknown_null_sites, unknown_null),
    ('tag-layer', tag_layer_sites, tag_layer),
    ('swapped-counters', counter_sites, swapped_counters),
    ('huge-wave', wave_sites, huge_wave),
    ('skip-index', skip_index_sites, skip_index),
    ('lane-digit', lane_digit_sites, lane_digit),
    ('key-time', key_time_sites, key_time),
    ('falling-step', falling_step_sites, falling_step),
    ('falling-row', falling_row_sites, falling_row),
    ('free-hero', free_hero_sites, free_hero),
    ('consumed-product', kept_product_sites, consumed_product),
    ('listed-id', listed_id_sites, listed_id),
    ('bare-address', address_sites, spoilt_address),
    ('key-case', key_case_sites, key_case),
    ('list-plus', list_plus_sites, list_plus),
    ('short-list', short_list_sites, short_list),
    ('played-name', played_name_sites, played_name),
    # Values that play cannot meet, or out of their real bounds.
    ('unreachable', unreachable_sites, unreachable),
    ('chance', chance_sites, chance_over_one),
    ('null-pair', null_pair_sites, null_pair),
    ('moved-level', moved_level_sites, moved_level),
    ('wrong-meaning', meaning_sites, wrong_meaning),
    ('other-unit', building_id_sites, other_unit),
    ('base-reference', base_reference_sites, base_reference),
    ('reference-kind', reference_kind_sites, reference_kind),
    ('bounded', bounded_sites, out_of_bounds),
    ('backwards-range', backwards_range_sites, backwards_range),
    # What the code finds in a scene or opens by its path.
    ('scene-part', scene_part_sites, removed_scene_part),
    ('delete-opened', opened_file_sites, deleted_opened_file),
    ('delete-named', named_file_sites, deleted_named_file),
    ('moved-case', case_renamed_sites, case_renamed_file),
    # Which side of a pair is blamed.
    ('given-twice', given_twice_sites, given_twice),
    ('named-side', named_side_sites, named_side),
    ('respelt-giver', respelt_giver_sites, respelt_giver),
    ('circle', circle_sites, circle),
    # A tutorial's hand and skips, against the windows; an item's rarity and an "extends", against their files.
    ('hand-button', hand_button_sites, hand_button),
    ('hand-kind', hand_kind_sites, hand_kind),
    ('skip-rule', skip_rule_sites, skip_rule),
    ('null-extends', null_extends_sites, null_extends),
    ('rarity-type', rarity_type_sites, rarity_type),
    ('dropped-rarity', rarity_entries, dropped_rarity),
]


def describe(file, node):
    """The path of keys and indices down to the node, for the message."""
    parts = []
    while node.parent is not None:
        parts.append(file.key_name(node) if node.key is not None else str(node.parent.children.index(node)))
        node = node.parent
    return '.'.join(reversed(parts)) or '(the whole file)'


def main():
    folder, seed = sys.argv[1], int(sys.argv[2])
    paths = sorted(os.path.relpath(os.path.join(root, name), folder)
                   for root, _, names in os.walk(folder) for name in names if name.endswith('.json'))
    files = [File(folder, path) for path in paths]
    global ALL_IDS, MEANINGS, CODE_ENTRIES, EXTENDED, COVERED, DOCUMENTS, UNIT_BASES, ITEM_BASES, ASSETS, TEMPLATES
    global SCENES, NAMED, SHOWN_TEXTS, FILES, BUTTONS, TEXTS, BARE_TEXTS, OTHER_UNITS
    OPENED.update(opened_files())
    NAMED = names_by_file(files)
    SHOWN_TEXTS = shown_texts(files)
    TEXTS = english_texts(files)
    BARE_TEXTS = bare_texts(files)
    FILES = files
    ALL_IDS = ids_of(files)
    OTHER_UNITS = other_unit_ids(files)
    BUTTONS = button_givers()
    MEANINGS = values_by_key(files, MEANING_KEYS)
    CODE_ENTRIES = code_entries()
    EXTENDED, COVERED = extended_documents(files)
    DOCUMENTS = sorted(document_of(f) for f in files if f.path.startswith(('config/', 'levels/', 'templates/'))
                       and not os.path.basename(f.path).startswith('_') and f.root is not None
                       and not (f.root.kind == 'object' and any(f.key_name(n) == 'assets' for n in f.root.children)))
    UNIT_BASES, ITEM_BASES = bundle_bases(files, 'config/units/'), bundle_bases(files, 'config/items/bases')
    ASSETS = asset_documents(files)
    MODE_LEVELS.update({f.path: [eval_string(f.text_of(n.start)) for n in moved_level_sites(f)] for f in files})
    TEMPLATES = sorted(document_of(f) for f in files if f.path.startswith('templates/') and f.root is not None
                       and not (f.root.kind == 'object' and any(f.key_name(n) == 'assets' for n in f.root.children)))
    SCENES = sorted(document_of(f) for f in files if f.path.startswith('scenes/'))
    random_source = random.Random(seed)
    chosen = os.environ.get('MISTAKES', '').split(',') if os.environ.get('MISTAKES') else None
    kinds = [kind for kind in MISTAKES if chosen is None or kind[0] in chosen]
    while True:
        name, sites_of, make = random_source.choice(kinds)
        candidates = [(file, sites) for file in files if (sites := sites_of(file))]
        if candidates:
            break
    file, sites = random_source.choice(candidates)
    site = random_source.choice(sites)
    node = site[1] if isinstance(site, tuple) else site
    line = file.line(node.key if node.key is not None else node.start)
    what = make(random_source, file, site)
    what, blamed, deleted = (what, None, None) if isinstance(what, str) else (what + (None,))[:3]
    target = os.path.join(folder, file.path)
    os.unlink(target)  # a hard link to the game's file stays as it was
    if not deleted or deleted != 'deleted':  # written in place, or moved to the path that it names
        with open(target if not deleted else os.path.join(folder, deleted), 'w', encoding='utf-8') as out:
            out.write(file.text)
    # A third column names the file that a refusal must begin with, where that is not simply the spoilt one. The mistake
    # quoted is kept to one line, for the columns.
    what = ' '.join(what.split())
    print(f'{file.path}\t{name}, line {line}: {what}' + (f'\t{blamed}' if blamed else ''))


ALL_IDS = {}
OTHER_UNITS = []  # the unit ids of every unit that is not a building
FILES, BUTTONS = [], []  # every file; each button that a tutorial asks for, by its template, path and id
MEANINGS = {}
CODE_ENTRIES = set()
EXTENDED, COVERED, DOCUMENTS = set(), {}, []
UNIT_BASES, ITEM_BASES, TEMPLATES, SCENES = [], [], [], []
TEMPLATE_ENTRIES = []  # every template that a field may name, bundle entries too
ASSETS = set()  # every asset's path, bases too
MODE_LEVELS = {}  # each game mode's file, and the levels that it names
OPENED = set()  # the files that the code opens by a fixed path
NAMED = {}  # each path, bundle entry and "Table/KEY" that content names, with the files that name it
SHOWN_TEXTS = set()  # the table and key of each Text's own string
TEXTS = {}  # each English text by its "Table/KEY"
if __name__ == '__main__':
    main()

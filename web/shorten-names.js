// Run after the link: the game's script ships with short names only. Every name of the
// script is shortened (Module, the page's handle on the game, stays), and the
// compiler's own name is taken out of the few texts that still carry it, in the script and
// in the code's constant data, keeping each text's length so nothing else moves.
//   node web/shorten-names.js SITE_DIR      (NODE_PATH must reach Debian's terser and acorn)
'use strict';
const fs = require('fs');
const path = require('path');
const acorn = require('acorn');
const { minify } = require('terser');

// The compiler's names, and words of the same length that stand in for them, so texts in
// the code's data keep their size.
const standIns = { emscripten: 'webbrowser', emcc: 'link' };
const word = new RegExp(Object.keys(standIns).join('|'), 'gi');
const holds = new RegExp(word.source, 'i');
function neutral(found) {
  const standIn = standIns[found.toLowerCase()];
  if (found === found.toUpperCase()) return standIn.toUpperCase();
  return found[0] === found[0].toUpperCase() ? standIn[0].toUpperCase() + standIn.slice(1) : standIn;
}

function fail(message) {
  console.error('shorten-names: ' + message);
  process.exit(1);
}

// Only string texts may still hold the word once the names are short; it is replaced
// there and nowhere else.
function renameInStrings(code) {
  let out = '', at = 0;
  for (const token of acorn.tokenizer(code, { ecmaVersion: 'latest' })) {
    const text = code.slice(token.start, token.end);
    if (!holds.test(text)) continue;
    if (token.type.label !== 'string' && token.type.label !== 'template') {
      fail(`"${text}" is a name, not a text, after shortening`);
    }
    out += code.slice(at, token.start) + text.replace(word, neutral);
    at = token.end;
  }
  return out + code.slice(at);
}

// The word may stand only in the data section of the code, where it is a text.
function renameInData(bytes) {
  const leb = (at) => {
    let value = 0, shift = 0, byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return [value, at];
  };
  let data = null;
  for (let at = 8; at < bytes.length;) {
    const id = bytes[at];
    const [size, body] = leb(at + 1);
    if (id === 11) data = [body, body + size];
    at = body + size;
  }
  const text = bytes.toString('latin1');
  let found;
  while ((found = word.exec(text)) !== null) {
    if (!data || found.index < data[0] || found.index >= data[1]) fail('the word stands outside the code\'s data');
    bytes.write(neutral(found[0]), found.index, 'latin1');
  }
  return bytes;
}

async function main() {
  const site = process.argv[2];
  if (!site || !fs.existsSync(path.join(site, 'blocktower.js'))) fail('usage: node web/shorten-names.js SITE_DIR');
  const script = path.join(site, 'blocktower.js');
  // The script's names are made local to one function, so none of them lands on the
  // page's window, and the page's Module is taken in by hand.
  const start = 'var Module=typeof Module!="undefined"?Module:{};';
  const linked = fs.readFileSync(script, 'utf8');
  if (!linked.startsWith(start)) fail('the script does not begin by taking in Module');
  const wrapped = '(function(){var Module=window.Module=window.Module||{};' + linked.slice(start.length) + '\n})();';
  const result = await minify(wrapped, { compress: false, mangle: true, format: { comments: false } });
  fs.writeFileSync(script, renameInStrings(result.code));
  const code = path.join(site, 'blocktower.wasm');
  fs.writeFileSync(code, renameInData(fs.readFileSync(code)));
}

main().catch((error) => fail(String(error)));

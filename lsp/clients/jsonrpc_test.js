'use strict';
// glosa-lsp through the protocol library that VS Code's own client is made
// of (vscode-jsonrpc and vscode-languageserver-protocol), for what Neovim's
// client lacks: UTF-8 positions, incremental changes, symbols, folding,
// semantic tokens, hover, highlights, code actions, and the protocol's
// errors.
//   GLOSA_LSP=build/lsp/glosa-lsp NODE_PATH=editors/vscode/node_modules node jsonrpc_test.js
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const rpc = require('vscode-jsonrpc/node');
const lsp = require('vscode-languageserver-protocol');

const server = process.env.GLOSA_LSP;
const uri = 'file:///aide/demo.txt';
const source = [
  '.topic Intro',
  'Lire {l\'index:Index} et {Nowhere}.',
  '',
  '.topic Index=10, Contents',
  'Été comme hiver, retour à {Intro}, une ligne assez longue pour que la fenêtre de soixante colonnes la coupe.',
  '  fixe {Intro} {{ x',
  '',
].join('\n');

function start() {
  const child = spawn(server, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const connection = rpc.createMessageConnection(
    new rpc.StreamMessageReader(child.stdout), new rpc.StreamMessageWriter(child.stdin));
  const published = [];
  const waiting = [];
  connection.onNotification(lsp.PublishDiagnosticsNotification.type, (params) => {
    published.push(params);
    for (const wait of waiting.splice(0)) wait();
  });
  connection.listen();
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  // The diagnostics of a version, once published.
  async function diagnosticsOf(version) {
    for (;;) {
      const found = published.find((p) => p.version === version);
      if (found) return found.diagnostics;
      await new Promise((resolve) => waiting.push(resolve));
    }
  }
  async function stop() {
    await connection.sendRequest(lsp.ShutdownRequest.type);
    await connection.sendNotification(lsp.ExitNotification.type);
    const code = await exited;
    connection.dispose();
    return code;
  }
  return { connection, diagnosticsOf, stop, published };
}

async function initialized(encodings) {
  const session = start();
  const result = await session.connection.sendRequest(lsp.InitializeRequest.type, {
    processId: process.pid, rootUri: null,
    capabilities: { general: { positionEncodings: encodings } },
  });
  session.connection.sendNotification(lsp.InitializedNotification.type, {});
  session.connection.sendNotification(lsp.DidOpenTextDocumentNotification.type, {
    textDocument: { uri, languageId: 'glosa', version: 1, text: source },
  });
  return { ...session, capabilities: result.capabilities };
}

const at = (line, character) => ({ textDocument: { uri }, position: { line, character } });

test('positions in UTF-8 bytes when the client offers them, and changes by ranges', async () => {
  const s = await initialized(['utf-8', 'utf-16']);
  assert.equal(s.capabilities.positionEncoding, 'utf-8');
  // {Intro} on line 5 stands after "Été" and "à": 3 more bytes than units.
  const brace = Buffer.byteLength(source.split('\n')[4].slice(0, source.split('\n')[4].indexOf('{')));
  const definition = await s.connection.sendRequest(lsp.DefinitionRequest.type, at(4, brace + 2));
  assert.deepEqual(definition.range, { start: { line: 0, character: 7 }, end: { line: 0, character: 12 } });
  const [first] = await s.diagnosticsOf(1);
  assert.equal(first.code, 'unresolved-reference');
  assert.deepEqual(first.range.start, { line: 1, character: 24 });
  s.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: { start: { line: 1, character: 25 }, end: { line: 1, character: 32 } },
      text: 'Index' }],
  });
  assert.deepEqual(await s.diagnosticsOf(2), []);
  assert.equal(await s.stop(), 0);
});

test('symbols, folding, highlights, references, hover and semantic tokens', async () => {
  const s = await initialized([]);
  assert.equal(s.capabilities.positionEncoding, 'utf-16');
  const symbols = await s.connection.sendRequest(lsp.DocumentSymbolRequest.type, { textDocument: { uri } });
  assert.deepEqual(symbols.map((t) => [t.name, t.children.map((c) => c.detail)]),
    [['Intro', ['contexte 3']], ['Index, Contents', ['contexte 10', 'contexte 11']]]);
  const workspace = await s.connection.sendRequest(lsp.WorkspaceSymbolRequest.type, { query: 'con' });
  assert.deepEqual(workspace.map((w) => w.name), ['Contents']);
  const folds = await s.connection.sendRequest(lsp.FoldingRangeRequest.type, { textDocument: { uri } });
  assert.deepEqual(folds.map((f) => [f.startLine, f.endLine]), [[0, 1], [3, 5]]);
  const highlights = await s.connection.sendRequest(lsp.DocumentHighlightRequest.type, at(0, 8));
  assert.deepEqual(highlights.map((h) => [h.range.start.line, h.kind]), [[0, 3], [4, 2], [5, 2]]);
  const references = await s.connection.sendRequest(lsp.ReferencesRequest.type,
    { ...at(5, 9), context: { includeDeclaration: true } });
  assert.deepEqual(references.map((r) => r.range.start.line), [0, 4, 5]);
  const hover = await s.connection.sendRequest(lsp.HoverRequest.type, at(1, 16));
  const lines = hover.contents.value.split('\n');
  assert.equal(lines[0], '`hcIndex = 10` — contexte 10');
  // The topic's text as the viewer lays it out at 60 columns.
  assert.ok(lines.slice(3, -1).every((l) => [...l].length <= 60), hover.contents.value);
  assert.ok(lines.includes('  fixe Intro { x'), hover.contents.value);
  const legend = s.capabilities.semanticTokensProvider.legend.tokenTypes;
  const { data } = await s.connection.sendRequest(lsp.SemanticTokensRequest.type, { textDocument: { uri } });
  const tokens = [];
  for (let i = 0, line = 0, start = 0; i < data.length; i += 5) {
    line += data[i];
    start = data[i] === 0 ? start + data[i + 1] : data[i + 1];
    tokens.push([line, start, data[i + 2], legend[data[i + 3]]]);
  }
  const on = (line) => tokens.filter((t) => t[0] === line).map((t) => t.slice(1));
  assert.deepEqual(on(0), [[0, 1, 'keyword'], [1, 5, 'keyword'], [7, 5, 'class']]);
  assert.deepEqual(on(3).filter((t) => t[2] === 'number'), [[13, 2, 'number']]);
  assert.deepEqual(on(1), [[6, 7, 'parameter'], [14, 5, 'class'], [25, 7, 'class']]);
  // The fixed line around its reference's target and its "{{".
  assert.deepEqual(on(5), [[0, 8, 'string'], [8, 5, 'class'], [13, 2, 'string'], [15, 2, 'macro'],
    [17, 2, 'string']]);
  assert.equal(await s.stop(), 0);
});

test('a code action creates the topic a reference lacks', async () => {
  const s = await initialized([]);
  const [diagnostic] = await s.diagnosticsOf(1);
  const actions = await s.connection.sendRequest(lsp.CodeActionRequest.type, {
    textDocument: { uri }, range: diagnostic.range, context: { diagnostics: [diagnostic] },
  });
  assert.equal(actions.length, 1);
  assert.equal(actions[0].title, 'Créer le topic «Nowhere»');
  assert.deepEqual(actions[0].edit.changes[uri].map((e) => e.newText), ['\n.topic Nowhere\n']);
  assert.equal(await s.stop(), 0);
});

test('a burst of changes ends with the diagnostics of the last', async () => {
  const s = await initialized([]);
  const topics = [];
  for (let i = 0; i < 3000; i++) topics.push(`.topic T${i}\nTexte du topic ${i}, voir {T${i + 1}}.\n`);
  for (let version = 2; version <= 30; version++) {
    s.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
      textDocument: { uri, version },
      contentChanges: [{ text: topics.join('\n') + `{Missing${version}}\n` }],
    });
  }
  const last = await s.diagnosticsOf(30);
  assert.deepEqual(last.map((d) => d.message),
    ['Référence aval non résolue "Missing30"', 'Référence aval non résolue "T3000"']);
  // Most of the versions were never checked: each change stopped the check before.
  assert.ok(s.published.length < 30, `${s.published.length} publications`);
  assert.equal(await s.stop(), 0);
});

test('the protocol\'s errors, and the server goes on', async () => {
  const s = start();
  await assert.rejects(s.connection.sendRequest(lsp.HoverRequest.type, at(0, 0)),
    (error) => error.code === lsp.ErrorCodes.ServerNotInitialized);
  await s.connection.sendRequest(lsp.InitializeRequest.type, { processId: null, rootUri: null, capabilities: {} });
  await assert.rejects(s.connection.sendRequest('glosa/unknown', {}),
    (error) => error.code === lsp.ErrorCodes.MethodNotFound);
  await assert.rejects(s.connection.sendRequest(lsp.HoverRequest.type, at(0, 0)),
    (error) => error.code === lsp.ErrorCodes.InvalidParams);
  assert.equal(await s.stop(), 0);
});

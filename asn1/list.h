// Singly linked lists of pool nodes, linked by a member called `next`. A stranger decides how long a list is, so
// nothing here recurses or walks it once for each node.
#pragma once

#include "asn1/pool.h"

template <typename Node>
int countNodes(const Node* node) {
  int count = 0;
  for (; node; node = node->next) ++count;
  return count;
}

// A list with what makes appending, counting and a walk by rising index take constant time for each node.
template <typename Node>
struct List {
  Node* head;
  Node* last;
  int count;
  int visitedIndex;
  Node* visited;
};

template <typename Node>
List<Node> listOf(Node* head) {
  List<Node> list{head, nullptr, 0, 0, nullptr};
  for (Node* node = head; node; node = node->next, ++list.count) list.last = node;
  return list;
}

template <typename Node>
void append(List<Node>* list, Node* node) {
  node->next = nullptr;
  (list->last ? list->last->next : list->head) = node;
  list->last = node;
  ++list->count;
}

template <typename Node>
Nolix_Result appendCopy(Nolix_Pool* pool, List<Node>* list, const Node& node) {
  Node* copy;
  NOLIX_TRY(duplicate(pool, node, &copy));
  append(list, copy);
  return Nolix_OK;
}

// Takes back what was appended since `earlier` was copied from the list.
template <typename Node>
void revert(List<Node>* list, const List<Node>& earlier) {
  *list = earlier;
  if (list->last) list->last->next = nullptr;
}

// Null when the list has no such index.
template <typename Node>
Node* nodeAt(List<Node>* list, int index) {
  if (index < 0 || index >= list->count) return nullptr;
  if (!list->visited || index < list->visitedIndex) {
    list->visited = list->head;
    list->visitedIndex = 0;
  }
  for (; list->visitedIndex < index; ++list->visitedIndex) list->visited = list->visited->next;
  return list->visited;
}

// SEQUENCE OF and SET OF: adds a node for each success of `decodeNode(Node*)`, until it answers Nolix_ErrAbsent.
template <typename Node, typename Decode>
Nolix_Result decodeEach(Nolix_Pool* pool, Node** head, Decode decodeNode) {
  *head = nullptr;
  for (Node** link = head;; link = &(*link)->next) {
    Node node{};
    const Nolix_Result status = decodeNode(&node);
    if (status == Nolix_ErrAbsent) return Nolix_OK;
    NOLIX_TRY(status);
    NOLIX_TRY(duplicate(pool, node, link));
  }
}

// Calls `visit(const Node&, Plan*)` for each node and the plan at its index.
template <typename Node, typename Plan, typename Visit>
Nolix_Result forEachPlanned(const Node* node, Plan* plan, Visit visit) {
  for (; node; node = node->next, ++plan) NOLIX_TRY(visit(*node, plan));
  return Nolix_OK;
}

// The size pass over a list: takes one plan for each node from the pool and has `sizeNode` fill it.
template <typename Node, typename Plan, typename Size>
Nolix_Result sizeEach(Nolix_Pool* pool, const Node* head, Plan** plans, Size sizeNode) {
  NOLIX_TRY(allocate(pool, countNodes(head), plans));
  return forEachPlanned(head, *plans, sizeNode);
}
